/*
 * Enables or greys the next-error and previous-error menu items, found by command ID, from the
 * error steps' current position.
 */
#include "error_menu.h"

#include <windows.h>

#include "program_state.h"
#include "resource.h"

namespace {

void enableItem(UINT id, bool enabled)
{
    EnableMenuItem(GetMenu(program.mainWindow), id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

void enableErrorSteps()
{
    enableItem(IDM_NEXT_ERROR, program.errors.hasNext());
    enableItem(IDM_PREVIOUS_ERROR, program.errors.hasPrevious());
}
