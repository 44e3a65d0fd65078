#pragma once

#include <string>

// A file name as the validator and the excerpt take it on Windows: UTF-8.
// A surrogate without its partner, which a Windows name may hold, is written
// in its three-byte pattern, which the reader turns back into the same unit:
// every name that Windows offers reaches its file.
std::string utf8Name(const std::wstring& name);
