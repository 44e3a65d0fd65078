#include "message_routing.h"

void routeMessage(MSG& message, HWND mainWindow, HACCEL accelerators)
{
    // The accelerators come first: IsDialogMessageW takes every message for
    // the main window and its controls, dispatching it itself, so behind it
    // Alt+? would never arrive. Their command goes to the main window, not to
    // the control that has the focus.
    if (TranslateAcceleratorW(mainWindow, accelerators, &message))
        return;
    // The window checks on the release of F5, and the focus is mostly in the
    // name field, where the window opens with it: the key checks from any of
    // its controls. Enter needs no such help, the dialog manager makes it
    // command 1.
    if (message.message == WM_KEYUP && message.wParam == VK_F5 && IsChild(mainWindow, message.hwnd))
        message.hwnd = mainWindow;
    if (IsDialogMessageW(mainWindow, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}
