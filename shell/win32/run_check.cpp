#include "run_check.h"

#include <windows.h>

#include "file_name.h"
#include "lvx_parser.h"
#include "program_state.h"
#include "result_display.h"
#include "show_result.h"
#include "wide_name.h"

namespace {

void setCursor(const wchar_t* cursor)
{
    SetCursor(LoadCursorW(nullptr, cursor));
}

}  // namespace

std::wstring readNameField()
{
    wchar_t name[fileNameChars] = {};
    GetWindowTextW(program.nameField, name, fileNameChars);
    return name;
}

std::wstring baseName(const std::wstring& fileName)
{
    const std::size_t slash = fileName.rfind(L'\\');
    return slash == std::wstring::npos ? fileName : fileName.substr(slash + 1);
}

void runCheck()
{
    lvxParser parser;
    setCursor(IDC_WAIT);
    clearResultViews(progressText);
    // Read as UTF-16 and handed on as UTF-8, so that a name of any script
    // reaches its file, not only one of the ANSI code page.
    const std::wstring typed = readNameField();
    // The name as the check takes it: a path from the Explorer comes quoted.
    const std::wstring title = L"Quorvel - " + baseName(lvxFileName::withoutEnclosingQuotes(typed));
    SetWindowTextW(program.mainWindow, title.c_str());
    // No message is processed until the check ends, so the cleared views and
    // the progress text are painted here, before the validator runs.
    paintResultViews();

    const std::string name = utf8Name(typed);
    parser.fileName = name;
    // Every error, for F8 to step through; a file holds at most 1000
    // tickets, so their list stays small.
    parser.maxErrors = 0;
    parser.parse();
    showResult(parser);
    setCursor(IDC_ARROW);
}
