#include "tip_file_search.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "file_name.h"

namespace fs = std::filesystem;

namespace {

struct Entry {
    std::string name;  // the entry's own name, the sort key
    fs::path path;
    bool folder = false;
};

// The entries of one folder worth looking at: real subfolders, and anything
// that is not a folder and is named like a tip file.
bool readFolder(const fs::path& folder, std::vector<Entry>& entries)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return false;
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        // The entry's own type, as the folder listing tells it where the file
        // system does (no further system call for each of ten thousand
        // files), else as asked for.
        std::error_code statusError;
        const bool link = it->is_symlink(statusError);
        const bool folderHere = !link && it->is_directory(statusError);
        if (statusError)
            continue;  // gone since it was listed
        Entry entry{it->path().filename().string(), it->path(), folderHere};
        if (folderHere)
            entries.push_back(std::move(entry));
        else if (lvxFileName::hasTipFileExtension(entry.name) && !(link && fs::is_directory(*it, statusError)))
            entries.push_back(std::move(entry));
    }
    if (error)
        return false;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return true;
}

void search(const fs::path& folder, TipFileSearch& found)
{
    std::vector<Entry> entries;
    if (!readFolder(folder, entries)) {
        found.unreadableFolders.push_back(folder.string());
        return;
    }
    for (const Entry& entry : entries) {
        if (entry.folder)
            search(entry.path, found);
        else
            found.files.push_back(entry.path.string());
    }
}

}  // namespace

TipFileSearch findTipFiles(const std::string& folder)
{
    TipFileSearch found;
    search(fs::path(folder), found);
    return found;
}

bool isFolder(const std::string& name)
{
    std::error_code error;
    return !name.empty() && fs::is_directory(fs::path(name), error);
}
