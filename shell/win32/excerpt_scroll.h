#pragma once

// Scrolls the excerpt view sideways so that the characters [start, end) are
// in view with some of the text before them, the first of them about a third
// of the way across, and leaves the caret at start. Of a range wider than the
// view, or one that goes on over further lines, its start and the rest of its
// first line are shown.
void scrollRangeIntoView(int start, int end);
