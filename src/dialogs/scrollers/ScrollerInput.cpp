/*
 * Answers no when there is no Dialog instance or a developer view is active, and only then
 * compares the current dialog with the scroller's own.
 */
#include "dialogs/scrollers/ScrollerInput.h"

#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogBase.h"
#include "sdk/logging/CustomLog.h"

namespace casino {

bool ScrollerInput::reaches(const Ref<DialogBase>& dialog)
{
    const auto dialogs = Dialog::instance();
    if (!dialogs || DevGUI::isActive() || CustomLog::Log::isActive())
        return false;
    return dialog ? dialogs->currentDialog == dialog : !dialogs->currentDialog;
}

} // namespace casino
