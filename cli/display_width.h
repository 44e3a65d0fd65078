#pragma once

// The columns a character takes on a terminal: 0 for combining marks and
// other characters that take no room of their own, 2 for the wide characters
// of East Asian scripts and emoji, 1 for all others. A small table instead of
// wcwidth(), which answers only under a matching locale.
int displayWidth(char32_t c);
