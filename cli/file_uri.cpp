#include "file_uri.h"

#include <unistd.h>

#include <cstdio>
#include <vector>

#include "file_name.h"

namespace {

using Segments = std::vector<std::string>;

// The folders and the file of a path, with "." left out and "x/.." taken
// away; a ".." with nothing before it stays in a relative path and goes in
// an absolute one, whose root is its own parent.
Segments segmentsOf(const std::string& path)
{
    const bool absolute = !path.empty() && path.front() == '/';
    Segments segments;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        const std::string segment = path.substr(begin, end - begin);
        if (segment == "..") {
            if (!segments.empty() && segments.back() != "..")
                segments.pop_back();
            else if (!absolute)
                segments.push_back(segment);
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        begin = end + 1;
    }
    return segments;
}

bool unreserved(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string percentEncoded(const std::string& segment)
{
    std::string out;
    for (const char c : segment) {
        const auto byte = static_cast<unsigned char>(c);
        if (unreserved(byte)) {
            out += c;
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            out += escape;
        }
    }
    return out;
}

std::string joined(const Segments& segments)
{
    std::string out;
    for (const std::string& segment : segments)
        out += (out.empty() ? "" : "/") + percentEncoded(segment);
    return out;
}

// The path from the folder to the absolute path: up to the folders they
// share, then down.
Segments relativeTo(const Segments& path, const Segments& folder)
{
    std::size_t shared = 0;
    while (shared < path.size() && shared < folder.size() && path[shared] == folder[shared])
        ++shared;
    Segments relative(folder.size() - shared, "..");
    relative.insert(relative.end(), path.begin() + static_cast<std::ptrdiff_t>(shared), path.end());
    return relative;
}

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (buffer.size() > (1u << 20))
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

}  // namespace

std::string relativeFileUri(const std::string& name, const std::string& folder)
{
    const std::string path = lvxFileName::withoutEnclosingQuotes(name);
    if (path.empty() || path.front() != '/')
        return joined(segmentsOf(path));
    // Without a current folder to go from, the file's own absolute URI.
    if (folder.empty() || folder.front() != '/')
        return "file:///" + joined(segmentsOf(path));
    return joined(relativeTo(segmentsOf(path), segmentsOf(folder)));
}

std::string relativeFileUri(const std::string& name)
{
    // The folder stays the same for the whole call.
    static const std::string folder = currentFolder();
    return relativeFileUri(name, folder);
}
