/*
 * Hands a server grant, passed in as JSON through the dialog arguments, to Charm once the player
 * leaves the dialog. Both buttons and the back key, checked in update, end in acceptAndClose, so
 * the grant is accepted on each of these ways out; the try button then also opens the inbox on its
 * charms tab.
 */
#include "store/charms/CharmUpdateDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/inbox/InboxDialog.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "store/charms/Charm.h"

namespace casino {

REGISTER_COMPONENT(CharmUpdateDialog, DialogBase);

void CharmUpdateDialog::describe(Description<CharmUpdateDialog>& type)
{
    type.method("tryClicked", &CharmUpdateDialog::tryClicked).method("closeClicked", &CharmUpdateDialog::closeClicked);
}

void CharmUpdateDialog::showDialog(const Shared<JSON>& data)
{
    ToDoList::addDialog("charm_update_motd", Dict::create(D::CUSTOM_INPUT, data));
}

void CharmUpdateDialog::init()
{
    data = dialogArgs ? dialogArgs->getWithDefault<Shared<JSON>>(D::CUSTOM_INPUT, nullptr) : nullptr;
    Audio::play("minimenuopen0");
}

void CharmUpdateDialog::acceptAndClose()
{
    Charm::acceptGrantedCharms(data);
    // Dropped once handed over, so the dialog keeps no reference to the grant while it closes.
    data = nullptr;
    Dialog::close(Ref<DialogBase>(this));
}

void CharmUpdateDialog::tryClicked()
{
    acceptAndClose();
    InboxDialog::showDialog(InboxDialog::Tab::CHARMS);
}

void CharmUpdateDialog::closeClicked()
{
    acceptAndClose();
}

void CharmUpdateDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &CharmUpdateDialog::closeClicked});
}

} // namespace casino
