#pragma once

#include <string>

// One check of the file named in the name field, from clearing the views to
// showing the result. Runs to its end on the window's thread.
void runCheck();

// The name field's text; a text over 260 characters is cut.
std::wstring readNameField();

// The part of a name after its last backslash, or the whole name.
std::wstring baseName(const std::wstring& fileName);
