#pragma once

// Enables "Nächster Fehler" and "Vorheriger Fehler" in the menu where the
// last check has an error to step to, and greys them where it has none. The
// accelerators F8 and Shift+F8 of a greyed item send no command.
void enableErrorSteps();
