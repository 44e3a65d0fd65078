#include "corrected_copy.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileIdentity identityFrom(const struct stat& info)
{
    return FileIdentity{true, info.st_dev, info.st_ino};
}

bool sameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.known && b.known && a.device == b.device && a.inode == b.inode;
}

// Why a file could not be made, in the program's language for the usual
// causes; the system's own words for the rare rest.
std::string reasonOf(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "Im Ordner darf nicht geschrieben werden.";
    case ENOENT: return "Den Ordner gibt es nicht.";
    case ENOSPC: return "Auf dem Gerät ist kein Speicherplatz mehr frei.";
#ifdef EDQUOT
    case EDQUOT: return "Das Speicherkontingent ist erschöpft.";
#endif
    case EROFS: return "Das Dateisystem ist schreibgeschützt.";
    case EFBIG: return "Die Kopie wäre größer, als das System einer Datei erlaubt.";
    case EISDIR: return "Unter dem Namen steht ein Ordner.";
    default: return std::strerror(error);
    }
}

std::string cannotWrite(int error)
{
    return "Die Kopie konnte nicht geschrieben werden. " + reasonOf(error);
}

const char alreadyThere[] = "Die Datei gibt es schon; --force überschreibt sie.";

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The permissions any new file gets: 0666 less the umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The whole copy in a new file beside the target: its name, or the error
// that stopped it.
struct Temporary {
    std::string name;
    int error = 0;
};

Temporary writeTemporary(std::string_view bytes, const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    // Hidden, and not ending in .lvx, so that no search for tip files finds it.
    Temporary temporary{folder + "." + base + ".XXXXXX"};
    const int fd = ::mkstemp(&temporary.name[0]);
    if (fd < 0)
        return Temporary{std::string(), errno};
    const bool written = ::fchmod(fd, newFileMode()) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed)
        return temporary;
    const int error = written ? errno : writeError;
    ::unlink(temporary.name.c_str());
    return Temporary{std::string(), error != 0 ? error : EIO};
}

// Puts the written file in place under target. Without replace, a hard link
// claims the name only if it is free, in one step; a file system without
// hard links gets a rename after one more look.
int putInPlace(const std::string& temporary, const std::string& target, bool replace)
{
    if (replace)
        return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (::link(temporary.c_str(), target.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0)
        return EEXIST;
    return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
}

}  // namespace

FileIdentity identityOf(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? identityFrom(info) : FileIdentity{};
}

FileIdentity identityOfStandardInput()
{
    struct stat info {};
    return ::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode) ? identityFrom(info) : FileIdentity{};
}

std::string correctedCopyName(const std::string& tipFile)
{
    constexpr std::string_view extension = ".lvx";
    const std::string stem = tipFile.size() > extension.size() &&
                                     tipFile.compare(tipFile.size() - extension.size(), extension.size(), extension) == 0
                                 ? tipFile.substr(0, tipFile.size() - extension.size())
                                 : tipFile;
    return stem + ".korrigiert.lvx";
}

std::string writeCorrectedCopy(std::string_view bytes, const std::string& target, const FileIdentity& tipFile,
                               bool replace)
{
    // Through a link too: a name that leads to the tip file is the tip file.
    if (sameFile(identityOf(target), tipFile))
        return "Das ist die Tippdatei selbst, die nie überschrieben wird; -o nennt eine andere Datei.";
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0) {
        // Only a plain file is ever replaced: a link, a device, a pipe or a
        // folder of that name is meant for something else.
        if (S_ISDIR(info.st_mode))
            return cannotWrite(EISDIR);
        if (!S_ISREG(info.st_mode))
            return "Unter dem Namen steht keine gewöhnliche Datei, sondern ein Verweis, ein Gerät oder eine Pipe; "
                   "-o nennt eine andere Datei.";
        if (!replace)
            return alreadyThere;
    }
    const Temporary temporary = writeTemporary(bytes, target);
    if (temporary.name.empty())
        return cannotWrite(temporary.error);
    const int error = putInPlace(temporary.name, target, replace);
    if (error == 0)
        return std::string();
    ::unlink(temporary.name.c_str());
    return error == EEXIST ? alreadyThere : cannotWrite(error);
}
