#include "excerpt_scroll.h"

#include <windows.h>
#include <richedit.h>

#include <algorithm>

#include "program_state.h"

// The view is scrolled through its caret. EM_SCROLLCARET scrolls just far
// enough that the caret is in view: a caret right of the view comes to stand
// at its right edge, one left of it at its left edge. So the caret goes to
// the character that should stand at the right edge, and the view scrolls by
// characters, however long the line. The scroll bar could not do that: on a
// line of millions of pixels its 16-bit thumb positions lie hundreds of
// pixels apart.

namespace {

void scrollCaretTo(int character)
{
    SendMessageW(program.excerptView, EM_SETSEL, character, character);
    SendMessageW(program.excerptView, EM_SCROLLCARET, 0, 0);
}

// Where a character stands, in the view's client coordinates. The version 1
// control writes the place into a POINTL.
int leftOf(int character)
{
    POINTL place{};
    SendMessageW(program.excerptView, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&place), character);
    return static_cast<int>(place.x);
}

// The position after the last character of the line that holds the given one
// (line ends excluded).
int endOfLine(int character)
{
    const LRESULT line = SendMessageW(program.excerptView, EM_EXLINEFROMCHAR, 0, character);
    const LRESULT start = SendMessageW(program.excerptView, EM_LINEINDEX, line, 0);
    const LRESULT length = SendMessageW(program.excerptView, EM_LINELENGTH, character, 0);
    return static_cast<int>(start + length);
}

// The width of a character of the view's font, a fixed-width one.
int characterWidth()
{
    HDC screen = GetDC(program.excerptView);
    const HGDIOBJ old = SelectObject(screen, program.gutterFont);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(program.excerptView, screen);
    return std::max(1, static_cast<int>(metrics.tmAveCharWidth));
}

}  // namespace

void scrollRangeIntoView(int start, int end)
{
    if (end <= start)
        return;
    RECT view{};
    GetClientRect(program.excerptView, &view);
    const int character = characterWidth();
    const int across = std::max(1, static_cast<int>(view.right - view.left) / character);
    const int before = across / 3;
    // The rightmost character that can be in view with `before` characters in
    // front of the range; not past the end of its line, since a caret on a
    // shorter line further down would pull the view back to the left.
    const int rightEdge = std::min(start + across - before - 1, endOfLine(start));
    scrollCaretTo(std::max(start, rightEdge));
    // Only when the view stood further right already. A place deep inside a
    // run of millions of characters is not always where the control draws
    // it, so the caret goes there only when it must.
    if (leftOf(start) < view.left + 2 * character)
        scrollCaretTo(std::max(0, start - before));
    // The caret stays at the range; should the range's start still be out of
    // view, the control brings it in.
    scrollCaretTo(start);
}
