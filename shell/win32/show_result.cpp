#include "show_result.h"

#include <windows.h>

#include <utility>

#include "error_excerpt.h"
#include "error_menu.h"
#include "excerpt.h"
#include "excerpt_view.h"
#include "findings.h"
#include "lvx_parser.h"
#include "program_state.h"
#include "result_display.h"
#include "status_bar.h"
#include "to_wide.h"

namespace {

// Text that is UTF-8 goes to the view as UTF-16, anything else byte for byte
// as ANSI text; the layout counts the red range in the same units, so that
// the red falls exactly on the faulty piece.
void showExcerptText(const ExcerptLayout& layout)
{
    if (layout.utf16)
        SetWindowTextW(program.excerptView, toWide(layout.text));
    else
        SetWindowTextA(program.excerptView, layout.text.c_str());
}

void showExcerpt(const Excerpt& cut)
{
    const ErrorExcerpt excerpt(cut);
    const ExcerptLayout layout = layoutExcerpt(excerpt);
    showExcerptText(layout);
    markRange(static_cast<int>(layout.redStart), static_cast<int>(layout.redEnd));
    fillGutter(excerpt.startLine, excerpt.endLine);
}

void emptyViews(const std::string& excerptText = "")
{
    // The colour first: the text set after it takes the automatic colour.
    resetExcerptColour();
    SetWindowTextW(program.excerptView, toWide(excerptText));
    SetWindowTextW(program.gutter, L"");
    SetWindowTextW(program.messageField, L"");
    showHint("");
    showErrorCount("");
}

}  // namespace

void clearResultViews(const std::string& excerptText)
{
    program.errors.clear();
    enableErrorSteps();
    emptyViews(excerptText);
}

void paintResultViews()
{
    const HWND views[] = {program.excerptView, program.gutter, program.messageField, program.statusBar};
    for (HWND view : views)
        UpdateWindow(view);
}

void showResult(lvxParser& parser)
{
    Findings findings = Findings::of(parser);
    program.errors.start(std::move(findings), parser.takeFileBytes());
    showChosenError();
}

void showChosenError()
{
    const lvxParser::Error& error = program.errors.shown();
    emptyViews();
    showHint(error.hint);
    showErrorCount(program.errors.countText());
    enableErrorSteps();
    if (!error.failed()) {
        SetWindowTextW(program.messageField, toWide(successMessage));
        return;
    }
    SetWindowTextW(program.messageField, toWide(withoutLineFeeds(error.message)));
    if (error.hasPlace())
        showExcerpt(program.errors.excerpt());
}

void fillGutter(std::uint32_t startLine, std::uint32_t endLine)
{
    SetWindowTextA(program.gutter, gutterText(startLine, endLine).c_str());
}
