/*
 * Shows one inbox charm and starts it when the player agrees. showDialog passes the inbox item in
 * the dialog arguments; init takes the charm from it and fills the labels, and setCharmInfo picks
 * between the use button and the OK button. update keeps the wait text current and brings up the
 * use button once the charm may run. useNowClicked closes the dialogs and leaves the activation to
 * a routine that runs outside them.
 */
#include "store/charms/CharmInfoDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/friends/AntisocialDialog.h"
#include "features/inbox/InboxDialog.h"
#include "features/inbox/InboxItem.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmGamePiece.h"

namespace casino {

REGISTER_COMPONENT(CharmInfoDialog, DialogBase);

void CharmInfoDialog::describe(Description<CharmInfoDialog>& type)
{
    type.field("charmIcon", &CharmInfoDialog::charmIcon)
        .field("charmTypeLabel", &CharmInfoDialog::charmTypeLabel)
        .field("charmDescriptionLabel", &CharmInfoDialog::charmDescriptionLabel)
        .field("okButton", &CharmInfoDialog::okButton)
        .field("useNowButton", &CharmInfoDialog::useNowButton)
        .field("titleLabel", &CharmInfoDialog::titleLabel)
        .field("timeRestrictionLabel", &CharmInfoDialog::timeRestrictionLabel)
        .method("useNowClicked", &CharmInfoDialog::useNowClicked)
        .method("closeClicked", &CharmInfoDialog::closeClicked);
}

void CharmInfoDialog::showDialog(const Shared<InboxItem>& inboxItem)
{
    ToDoList::addDialog("charm_info", Dict::create(D::OPTION, inboxItem, D::STACK, true));
}

void CharmInfoDialog::init()
{
    // Without arguments this is an empty Value, which fails the type check below just as a value
    // of another type does.
    const Value option = dialogArgs ? dialogArgs->getWithDefault(D::OPTION, nullptr) : Value();
    if (!option.is<Shared<InboxItem>>()) {
        inboxItem = nullptr;
        logError("CharmInfoDialog called with no inbox item specified.");
        return;
    }
    inboxItem = option.as<Shared<InboxItem>>();
    // On this path charm isn't set, and update and useNowClicked test it before they use it.
    if (!inboxItem->charm) {
        logError("CharmInfoDialog called with inbox item that isn't a charm.");
        return;
    }
    charm = inboxItem->charm;
    SafeSet::labelText(charmTypeLabel, Localize::toUpper(charm->title));
    SafeSet::labelText(charmDescriptionLabel, charm->description);
    CharmGamePiece::showIcon(charmIcon, *charm);
    setCharmInfo();
    Audio::play("minimenuopen0");
}

// The two buttons follow opposite conditions, so one takes the other's place. The wait text needs
// both a charm that can't start and a time restriction: a charm held back for another reason shows
// OK with no countdown.
void CharmInfoDialog::setCharmInfo()
{
    const bool canActivate = charm->canActivate();
    SafeSet::sceneObjectActive(useNowButton, canActivate);
    SafeSet::sceneObjectActive(okButton, !canActivate);
    SafeSet::labelText(titleLabel, Localize::textUpper(canActivate ? "activate_charm_question" : "charm"));
    if (timeRestrictionLabel)
        timeRestrictionLabel->sceneObject()->setActive(!canActivate && charm->isTimeRestricted());
}

// Polls canActivate only while the use button is hidden, so the dialog can move from waiting to
// use but doesn't move back.
void CharmInfoDialog::update()
{
    if (charm) {
        if (timeRestrictionLabel && timeRestrictionLabel->sceneObject()->isActive() && charm->activationTimer)
            timeRestrictionLabel->setText(
                Localize::text("charm_use_available_in_{0}", charm->activationTimer->timeRemainingFormatted()));
        // The renewal wait or the running charm may end while the dialog is open.
        if (useNowButton && !useNowButton->isActive() && charm->canActivate())
            setCharmInfo();
    }
    AndroidUtil::checkBackButton(GenericDelegate{this, &CharmInfoDialog::closeClicked});
}

void CharmInfoDialog::useNowClicked()
{
    if (!charm)
        return;
    // Tested before anything closes, so a player sent to AntisocialDialog keeps this dialog and
    // the inbox, and no activation has begun.
    if (!SlotsPlayer::isFacebookUser() && charm->isFacebookRequired) {
        AntisocialDialog::showDialog(Dict::create(D::STACK, true));
        return;
    }
    if (InboxDialog::instance)
        Dialog::close(InboxDialog::instance);
    Dialog::close(Ref<DialogBase>(this));
    // A friend's charm is spent by accepting it, a held one by starting it.
    Charm::activatingInboxItem = inboxItem;
    // The routine holds its own reference to the item, as this dialog is already closing.
    RoutineRunner::instance()->StartCoroutine(charm->preactivate(inboxItem, false));
    Audio::play("DialogCelebrate");
}

void CharmInfoDialog::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
