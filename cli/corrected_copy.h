#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>

// Writing the corrected copy of a tip file, never the tip file itself.

// Which file a name or standard input stands for: its device and inode, so
// that another name of the same file (a link, a hard link) is known as it.
struct FileIdentity {
    bool known = false;
    dev_t device = 0;
    ino_t inode = 0;
};
FileIdentity identityOf(const std::string& path);
FileIdentity identityOfStandardInput();

// Where --fix writes by default: NAME.korrigiert.lvx beside the tip file
// NAME.lvx.
std::string correctedCopyName(const std::string& tipFile);

// Writes bytes to target as a new file: first to a temporary file in the
// same folder, then put in place in one step, so that no half-written copy
// is ever seen, and nothing is left behind when writing fails. A target that
// is the tip file, by any name, is refused; so is one that is there already,
// unless replace is set. Returns why nothing was written, in words for the
// user; empty when the copy is in place.
std::string writeCorrectedCopy(std::string_view bytes, const std::string& target, const FileIdentity& tipFile,
                               bool replace);
