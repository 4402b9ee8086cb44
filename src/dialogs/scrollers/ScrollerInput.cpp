#include "dialogs/scrollers/ScrollerInput.h"

#include "devtools/DevGUI.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogBase.h"
#include "platform/scene/SceneObject.h"
#include "sdk/logging/CustomLog.h"
#include "ui/touch/SwipeArea.h"
#include "ui/touch/TouchInput.h"

namespace casino {

bool ScrollerInput::reaches(const Ref<DialogBase>& dialog)
{
    const auto dialogs = Dialog::instance();
    if (!dialogs || DevGUI::isActive() || CustomLog::Log::isActive())
        return false;
    return dialog ? dialogs->currentDialog == dialog : !dialogs->currentDialog;
}

bool ScrollerInput::isDragFor(const Ref<SwipeArea>& own, DragAxis axis)
{
    if (!TouchInput::isDragging || TouchInput::dragAxis != axis)
        return false;
    const Ref<SwipeArea>& touched = TouchInput::swipeArea;
    if (!own || own == touched)
        return true;
    if (!touched || !own->isEnabled())
        return false;
    // The inner area's own scroller goes the other way, and has let this drag go by.
    for (Ref<SceneObject> at = touched->sceneObject(); at; at = at->parent()) {
        if (at == own->sceneObject())
            return true;
    }
    return false;
}

} // namespace casino
