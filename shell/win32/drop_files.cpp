#include "drop_files.h"

#include <string>

#include "program_state.h"
#include "run_check.h"

void checkDroppedFile(HDROP drop)
{
    // Asked for its length first: a path may be longer than any fixed buffer,
    // and is then cut where a typed name would be, by the check's reading.
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    const UINT copied = length > 0 ? DragQueryFileW(drop, 0, &path[0], length + 1) : 0;
    DragFinish(drop);
    if (copied == 0)
        return;
    path.resize(copied);
    SetWindowTextW(program.nameField, path.c_str());
    runCheck();
}
