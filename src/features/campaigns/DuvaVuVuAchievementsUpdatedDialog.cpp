/*
 * Queues and shows a plain notice that has nothing to set up and only waits to be closed. The
 * close button and the device's back button both end in closeClicked(), so there is one way out to
 * maintain.
 */
#include "features/campaigns/DuvaVuVuAchievementsUpdatedDialog.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(DuvaVuVuAchievementsUpdatedDialog, DialogBase);

void DuvaVuVuAchievementsUpdatedDialog::describe(Description<DuvaVuVuAchievementsUpdatedDialog>& type)
{
    type.method("closeClicked", &DuvaVuVuAchievementsUpdatedDialog::closeClicked);
}

void DuvaVuVuAchievementsUpdatedDialog::showDialog()
{
    // No arguments are passed, as init() is empty and reads none.
    ToDoList::addDialog(DIALOG_KEY, nullptr, false);
}

void DuvaVuVuAchievementsUpdatedDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &DuvaVuVuAchievementsUpdatedDialog::closeClicked});
}

void DuvaVuVuAchievementsUpdatedDialog::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
}

void DuvaVuVuAchievementsUpdatedDialog::playOpenSound()
{
    // Two sounds are started together, the general opening one and a celebratory one; closing
    // pairs its sounds the same way.
    Audio::play("DialogueOpenZIZU");
    Audio::play("ObjectiveClearSingleZIZU");
}

void DuvaVuVuAchievementsUpdatedDialog::playCloseSound()
{
    Audio::play("DialogueCloseZIZU");
    Audio::play("UnlockNewGameCollectZIZU");
}

} // namespace casino
