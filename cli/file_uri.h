#pragma once

#include <string>

// A file's name as a URI reference relative to the current folder, as the
// location of a result in a SARIF log: "tipps/Łódź 1.lvx" becomes
// "tipps/%C5%81%C3%B3d%C5%BA%201.lvx". Every byte but the letters, digits,
// "-._~" and the "/" between folders is percent-encoded, so that any name
// (blanks, "%", ":", "#", bytes that are not UTF-8) stays one reference to
// that file. The name's enclosing double quotes go, as the check removes
// them; "." and "x/.." are resolved as a reader of the URI resolves them.
// An absolute name is made relative to the current folder ("../" where it
// lies outside); empty where the name names nothing.
std::string relativeFileUri(const std::string& name);

// The same for an absolute name and the folder it is taken relative to.
std::string relativeFileUri(const std::string& name, const std::string& currentFolder);
