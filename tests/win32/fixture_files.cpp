/*
 * Writes test files into one temporary folder per process and removes them again. root() makes
 * that folder on first use and names it after the process id, so two test processes running at
 * once keep apart. write() and folder() record each file, and each folder that CreateDirectoryW
 * actually made, so removeAll() deletes only what this code created and leaves older folders
 * alone. removeAll() deletes the files first, then the folders newest first, and the root last,
 * because a folder cannot be removed while it still holds anything. The XML fixture texts below
 * are the contents the tests hand to write().
 */
#include "fixture_files.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace fixtures {

namespace {

// Full path of each file write() made, in call order; a name written twice appears twice, and the
// second delete simply fails.
std::vector<std::wstring> written;
// Only folders that CreateDirectoryW reported as newly made, in creation order.
std::vector<std::wstring> folders;

std::wstring root()
{
    // The static initialiser runs once per process; the result of CreateDirectoryW is ignored, so
    // a folder that already exists is reused.
    static const std::wstring path = [] {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        std::wstring made = std::wstring(temp) + L"quorvel-window-tests-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(made.c_str(), nullptr);
        // The trailing backslash lets callers append a relative name directly.
        return made + L"\\";
    }();
    return path;
}

}  // namespace

std::wstring write(const std::string& fileName, const std::string& bytes)
{
    // Each char is widened to one wchar_t without any decoding, so this overload suits ASCII
    // names; other names go through the wide overload.
    return write(std::wstring(fileName.begin(), fileName.end()), bytes);
}

std::wstring write(const std::wstring& name, const std::string& bytes)
{
    // For "Łódź\\tipp.lvx" the last backslash is at index 4, so folder("Łódź") runs first; only
    // that last level is made, and any level above it must already exist.
    const std::size_t slash = name.rfind(L'\\');
    if (slash != std::wstring::npos)
        folder(name.substr(0, slash));
    const std::wstring path = root() + name;
    // Binary mode writes the bytes with no newline translation, so line and column numbers in the
    // fixtures stay exact.
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + utf8(name));
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    written.push_back(path);
    return path;
}

std::wstring folder(const std::wstring& name)
{
    const std::wstring path = root() + name;
    // CreateDirectoryW fails when the folder exists, which is not an error here; the path is
    // returned either way.
    if (CreateDirectoryW(path.c_str(), nullptr))
        folders.push_back(path);
    return path;
}

std::string utf8(const std::wstring& path)
{
    // With a length of -1 the count includes the terminator; "Łódź" gives 7 bytes plus 1, so 8.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, &text[0], bytes, nullptr, nullptr);
    // Drops the terminator that the second call wrote into the buffer; an empty path gives 1, and
    // then an empty string.
    text.pop_back();
    return text;
}

void removeAll()
{
    for (const std::wstring& path : written)
        DeleteFileW(path.c_str());
    written.clear();
    // Newest first, so a subfolder is removed before the folder that holds it.
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder)
        RemoveDirectoryW(folder->c_str());
    folders.clear();
    RemoveDirectoryW(root().c_str());
}

const char correctLotto[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<qarn>\n"
    "  <versionsNr>3.0</versionsNr>\n"
    "  <kundenNr>123456</kundenNr>\n"
    "  <wsArt>17</wsArt>\n"
    "  <joker>\n"
    "    <anzahlJokerProSchein>1</anzahlJokerProSchein>\n"
    "  </joker>\n"
    "  <schein>\n"
    "    <lottoTipp>03,11,17,28,40,45</lottoTipp>\n"
    "  </schein>\n"
    "</qarn>\n";

const char numberTooLarge[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- Die sechste Zahl des dritten Tipps liegt \xC3\xBC" "ber 45. -->\n"
    "<qarn>\n"
    "  <versionsNr>3.0</versionsNr>\n"
    "  <kundenNr>123456</kundenNr>\n"
    "  <wsArt>17</wsArt>\n"
    "  <joker>\n"
    "    <anzahlJokerProSchein>1</anzahlJokerProSchein>\n"
    "  </joker>\n"
    "  <schein>\n"
    "    <lottoTipp>03,11,17,28,40,45</lottoTipp>\n"
    "    <lottoTipp>01,02,03,04,05,06</lottoTipp>\n"
    "  </schein>\n"
    "  <schein><lottoTipp>01,02,03,04,05,46</lottoTipp>\n"
    "  </schein>\n"
    "</qarn>\n";

// Counting lines, the declaration is 1, the comment 2, "qarn" 3, "versionsNr" 4 and "kundenNr" 5.
const char customerNumberWithUmlautAbove[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- Tipp f\xC3\xBCr Max -->\n"
    "<qarn>\n"
    "  <versionsNr>3.0</versionsNr>\n"
    "  <kundenNr>12x456</kundenNr>\n"
    "  <wsArt>17</wsArt>\n"
    "</qarn>\n";

const char threeFaultyTickets[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- F\xC3\xBCnf Lottoscheine, drei davon fehlerhaft -->\n"
    "<qarn>\n"
    "  <versionsNr>3.0</versionsNr>\n"
    "  <kundenNr>123456</kundenNr>\n"
    "  <wsArt>17</wsArt>\n"
    "  <schein>\n"
    "    <lottoTipp>03,11,17,28,40,45</lottoTipp>\n"
    "  </schein>\n"
    "  <schein>\n"
    "    <lottoTipp>4,11,17,28,40,45</lottoTipp>\n"
    "  </schein>\n"
    "  <schein>\n"
    "    <lottoTipp>07,14,21,28,35,42</lottoTipp>\n"
    "  </schein>\n"
    "  <schein>\n"
    "    <lottoTipp>01,02,03,04,06,05</lottoTipp>\n"
    "  </schein>\n"
    "  <schein>\n"
    "    <lottoTipp>12,19,23,31,38,44</lottoTipp>\n"
    "    <lottoTip>02,09,16,27,33,41</lottoTip>\n"
    "  </schein>\n"
    "</qarn>\n";

// No closing tag follows, so the input ends before the document is complete.
const char endsInsideHeader[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<qarn>\n"
    "  <versionsNr>3.0</versionsNr>\n";

}  // namespace fixtures
