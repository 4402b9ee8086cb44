/*
 * Shows a few community members and lets the player congratulate them by sharing the day's link.
 * showDialog queues the dialog under a key made from the current theme, init fills it, and
 * onFadeInComplete records the view. When there are no member ids, init just raises shouldClose,
 * and the closing waits until the fade-in has ended.
 */
#include "features/campaigns/PlayerLoveWeekCongratsDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(PlayerLoveWeekCongratsDialog, PlayerLoveWeekDialogBase);

void PlayerLoveWeekCongratsDialog::describe(Description<PlayerLoveWeekCongratsDialog>& type)
{
    type.field("congratulateLabel", &PlayerLoveWeekCongratsDialog::congratulateLabel)
        .field("mostSharedFriends", &PlayerLoveWeekCongratsDialog::mostSharedFriends)
        .method("congratulateClicked", &PlayerLoveWeekCongratsDialog::congratulateClicked);
}

void PlayerLoveWeekCongratsDialog::showDialog(bool wasAutoPopped)
{
    ToDoList::addDialog(DIALOG_KEY_PREFIX + PlayerLoveWeek::currentTheme(), Dict::create(D::AUTOPOP, wasAutoPopped));
}

void PlayerLoveWeekCongratsDialog::init()
{
    randomCommunityIds = PlayerLoveWeek::getRandomCommunityIds();
    if (!randomCommunityIds) {
        logError("PlayerLoveWeekCongratsDialog -- init -- Not enough communityIds to show facebook members, closing "
                 "dialog.");
        shouldClose = true;
    } else {
        showMembers(mostSharedFriends, *randomCommunityIds);
    }
    // The caption makes the same isFacebookUser() choice as congratulateClicked: a Facebook user
    // is promised a share, and anyone else gets a plain "ok" that closes the dialog. Change the
    // two together.
    congratulateLabel->setText(Localize::textUpper(SlotsPlayer::isFacebookUser() ? "congratulate_them" : "ok"));
    Audio::play(INIT_SOUND);
}

void PlayerLoveWeekCongratsDialog::onFadeInComplete()
{
    PlayerLoveWeekDialogBase::onFadeInComplete();
    // Runs before the shouldClose test, so an auto-popped dialog that closes at once for want of
    // members still marks its day as seen, and its view is still counted.
    markDaySeenIfAutoPopped();
    if (shouldClose)
        Dialog::close(Ref<DialogBase>(this));
    count("", "view");
}

void PlayerLoveWeekCongratsDialog::congratulateClicked()
{
    Dialog::close(Ref<DialogBase>(this));
    if (SlotsPlayer::isFacebookUser())
        FacebookFeed::postPlayerLoveWeekShare(PlayerLoveWeek::openGraphUrl);
    count("congrats", "click");
}

void PlayerLoveWeekCongratsDialog::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
    count("close", "click");
}

} // namespace casino
