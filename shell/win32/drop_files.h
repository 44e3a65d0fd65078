#pragma once

#include <windows.h>
#include <shellapi.h>

// Files dropped on the window from the Explorer: the full path of the first
// goes into the name field and is checked at once, as CHECK checks a typed
// name. A folder is checked like any other name, and the check answers it.
// Releases the drop.
void checkDroppedFile(HDROP drop);
