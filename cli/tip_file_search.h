#pragma once

#include <string>
#include <vector>

// What a search below a folder found: the tip files, and the folders that
// could not be read (for a message of their own).
struct TipFileSearch {
    std::vector<std::string> files;
    std::vector<std::string> unreadableFolders;
};

// Every file below the folder whose name ends in ".lvx", in a stable order:
// the entries of each folder sorted by their bytes, a subfolder's files at
// its place. Links to folders are not followed, so a link loop cannot trap
// the search; links to files are taken like the files themselves.
TipFileSearch findTipFiles(const std::string& folder);

// True when the name is an existing folder (a link to one included).
bool isFolder(const std::string& name);
