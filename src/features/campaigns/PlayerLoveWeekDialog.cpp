/*
 * Runs the dialog for a single day of the love week. showDialog has the reward picture downloaded
 * first, init puts it on the renderer and fills in the labels and members, and the wheel starts to
 * turn once the fade-in is complete. The main button shares for Facebook users and claims the
 * reward if one is valid. A dialog without member ids raises shouldClose in init and is closed
 * from update.
 */
#include "features/campaigns/PlayerLoveWeekDialog.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/PlayerLoveWeek.h"
#include "features/campaigns/PlayerLoveWeekAction.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "store/rewards/RewardAction.h"

namespace casino {

REGISTER_COMPONENT(PlayerLoveWeekDialog, PlayerLoveWeekDialogBase);

namespace {

/// One seventh of a turn for each day after the first.
constexpr float TURN_PER_DAY = 0.14285715f;
constexpr float DEGREES_PER_TURN = 360;

} // namespace

void PlayerLoveWeekDialog::describe(Description<PlayerLoveWeekDialog>& type)
{
    type.field("rewardRenderer", &PlayerLoveWeekDialog::rewardRenderer)
        .field("sharingFriends", &PlayerLoveWeekDialog::sharingFriends)
        .field("friendsSharedLabel", &PlayerLoveWeekDialog::friendsSharedLabel)
        .field("rotationParent", &PlayerLoveWeekDialog::rotationParent)
        .field("shadowObjects", &PlayerLoveWeekDialog::shadowObjects)
        .field("collectButtonLabel", &PlayerLoveWeekDialog::collectButtonLabel)
        .field("finalDayBorder", &PlayerLoveWeekDialog::finalDayBorder)
        .field("easeType", &PlayerLoveWeekDialog::easeType)
        .method("collectClicked", &PlayerLoveWeekDialog::collectClicked);
}

void PlayerLoveWeekDialog::showDialog(bool wasAutoPopped)
{
    const std::string theme = PlayerLoveWeek::currentTheme();
    // The theme serves twice, in the dialog's key and as the picture's folder: theme "a" with
    // image "b" asks for player_love_week/a/b.png. That picture is the texture init reads at index
    // 0.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_KEY_PREFIX + theme,
        formatText(DAILY_REWARD_URL, theme, PlayerLoveWeek::getThemeImage()), Dict::create(D::AUTOPOP, wasAutoPopped));
}

bool PlayerLoveWeekDialog::shouldShowDialog()
{
    const int day = PlayerLoveWeek::currentDay;
    // Leaves out day 0 and the event's last day. With an event length of 9, days 1 to 7 pass,
    // while 0 and 8 do not.
    return PlayerLoveWeek::isActive() && day >= 1 && day < PlayerLoveWeek::eventLength() - 1;
}

void PlayerLoveWeekDialog::init()
{
    downloadedTextureToRenderer(rewardRenderer, 0);
    // Must be set before setFacebookMembers, which reads the field and treats an empty optional as
    // a failure.
    randomCommunityIds = PlayerLoveWeek::getRandomCommunityIds();
    if (finalDayBorder)
        finalDayBorder->sceneObject()->setActive(false);
    setFacebookMembers();
    friendsSharedLabel->setText(
        Localize::text("{0}_players_shared_the_love_today", CommonText::formatNumber(PlayerLoveWeek::shareCount)));

    const std::string theme = PlayerLoveWeek::currentTheme();
    const bool hasReward = PlayerLoveWeek::isDailyRewardValid();
    if (SlotsPlayer::isFacebookUser()) {
        // The theme is part of the text key, so each theme needs both a
        // "collect_and_share_the_love_" and a "share_the_love_" entry in the localized texts.
        collectButtonLabel->setText(hasReward ? Localize::textUpper(formatText("collect_and_share_the_love_{0}", theme))
                                              : Localize::textUpper(formatText("share_the_love_{0}", theme)));
    } else {
        collectButtonLabel->setText(Localize::textUpper(hasReward ? "collect" : "okay"));
    }
    Audio::play(INIT_SOUND);
}

void PlayerLoveWeekDialog::setFacebookMembers()
{
    if (!randomCommunityIds) {
        logError("PlayerLoveWeekDialog -- setFacebookMembers -- Not enough communityIds to show facebook members, "
                 "closing dialog.");
        // Does not stop init: the labels are still set and the sound still plays, and the next
        // update closes the dialog.
        shouldClose = true;
        return;
    }
    showMembers(sharingFriends, *randomCommunityIds);
}

void PlayerLoveWeekDialog::update()
{
    // Asked of this dialog alone, so that a dialog stacked over it is never closed in its place.
    if (shouldClose)
        Dialog::close(Ref<DialogBase>(this));
    // The base polls the back button here, so without this call the back key would no longer reach
    // closeClicked.
    PlayerLoveWeekDialogBase::update();
}

void PlayerLoveWeekDialog::onFadeInComplete()
{
    PlayerLoveWeekDialogBase::onFadeInComplete();
    StartCoroutine(wheelSpinAnimation());
    markDaySeenIfAutoPopped();
    count("", "view");
}

Routine PlayerLoveWeekDialog::wheelSpinAnimation()
{
    // Read once, so that the turn, the lit segment and the border agree even if the current day
    // changes during the wait.
    const int day = PlayerLoveWeek::currentDay;
    if (day != 1 && rotationParent) {
        // The turn is relative to where the wheel stands, one seventh of a circle back per day:
        // day 3 gives -(3 - 1) / 7 * 360, about -103 degrees. Day 1 needs no turn and so skips the
        // wait too.
        Tween::rotateBy(rotationParent, Axes::z(-(day - 1) * TURN_PER_DAY * DEGREES_PER_TURN),
            {.time = rotationDuration, .ease = easeType, .local = true});
        // Shorter than the turn itself: with the defaults, 3.0 * 0.6 = 1.8 seconds, so today's
        // segment lights up while the wheel is still easing to its stop.
        co_yield RuxoWaitForSeconds(rotationDuration * lightOnAnimationModifier);
    }
    // Days count from 1 and segments from 0. Day 3 of seven shadows gives index 2, a day past the
    // end stays on the last shadow, and an empty list gives -1, which the index check below turns
    // away.
    const int segment = std::min(shadowObjects.count(), day) - 1;
    if (shadowObjects.hasIndex(segment) && shadowObjects[segment])
        shadowObjects[segment]->setActive(false);
    if (day >= PlayerLoveWeek::LAST_DAILY_DAY && finalDayBorder)
        finalDayBorder->sceneObject()->setActive(true);
}

void PlayerLoveWeekDialog::collectClicked()
{
    if (SlotsPlayer::isFacebookUser()) {
        PlayerLoveWeekAction::incrementShareCount();
        FacebookFeed::postPlayerLoveWeekShare(PlayerLoveWeek::openGraphUrl);
    }
    Dialog::close(Ref<DialogBase>(this));
    // Stands outside the Facebook branch, so a player without Facebook gets the reward as well.
    // The day is stored along with the claim.
    if (PlayerLoveWeek::isDailyRewardValid()) {
        RewardAction::validateReward(PlayerLoveWeek::getThemeReward());
        CustomPlayerData::setValue(
            CustomPlayerData::PLAYER_LOVE_WEEK_LAST_DAY_REWARD_COLLECTED, PlayerLoveWeek::currentDay);
    }
    count("collect", "click");
}

void PlayerLoveWeekDialog::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
    count("close", "click");
}

} // namespace casino
