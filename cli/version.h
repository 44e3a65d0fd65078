#pragma once

// The version of the command-line checker, as --version and the SARIF log
// name it: the desktop program's own numbering.
inline constexpr char quorvelVersion[] = "02.10";
