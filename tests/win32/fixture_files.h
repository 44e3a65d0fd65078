#pragma once

#include <string>

// Tip files written for the tests into a folder of their own under the
// temporary folder, removed at the end of the run.
namespace fixtures {

// Writes the bytes as they are (binary) and returns the file's full path.
std::wstring write(const std::string& fileName, const std::string& bytes);
// The same for a name of any script, in a folder of its own when the name
// holds one ("Łódź\\tipp.lvx"); the folder is made when missing.
std::wstring write(const std::wstring& name, const std::string& bytes);

// A folder in the fixture folder, made when missing; returns its full path.
std::wstring folder(const std::wstring& name);

// A path in UTF-8, as a check hands it to the validator.
std::string utf8(const std::wstring& path);

void removeAll();

// A correct lotto file.
extern const char correctLotto[];
// The sixth number of the third tip is 46: line 14, column 37.
extern const char numberTooLarge[];
// A customer number with a letter, line 5; line 2 holds the "ü" of a comment.
extern const char customerNumberWithUmlautAbove[];
// Five lotto tickets, three of them faulty: a one-digit number on line 11,
// numbers out of order on line 17, a misspelt tag on line 21.
extern const char threeFaultyTickets[];
// Ends inside the header: the error lies at the end of the input.
extern const char endsInsideHeader[];

}  // namespace fixtures
