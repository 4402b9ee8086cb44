/*
 * Celebrates a progressive jackpot win, adds the credits to the player's balance and then offers
 * to share the win. showDialog() resolves the jackpot key and the game to show, and
 * readArguments() takes both back out of the dialog arguments. When the fade-in ends, a coroutine
 * plays the sounds and pop-ins, pays, waits, and then swaps the celebration for the share page, or
 * closes if there is no way to share. Meanwhile update() handles the back button and the idle
 * close.
 */
#include "features/dailybonus/ProgressiveJackpotDialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/ProgressiveJackpotDialogJXT.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/Sharing.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/controls/TextInput.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/ProgressiveJackpot.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveJackpotDialog, DialogBase);

namespace {

constexpr float popInStartScale = 0.1f;
constexpr float popInSeconds = 1;
constexpr float headerDelay = 1.4f;
constexpr float subheaderDelay = 2.0f;
// Runs from the start of the party, as the header delays do: unskipped, the credits are added at 1
// second, the header begins to pop in at 1.4 and the subheader at 2.0.
constexpr float creditDelay = 1;
// Counted from the payment, so an unskipped celebration lasts about 10 seconds in all.
constexpr float celebrationSeconds = 9;

} // namespace

void ProgressiveJackpotDialog::describe(Description<ProgressiveJackpotDialog>& type)
{
    type.field("celebrationParent", &ProgressiveJackpotDialog::celebrationParent)
        .field("shareParent", &ProgressiveJackpotDialog::shareParent)
        .field("messageInput", &ProgressiveJackpotDialog::messageInput)
        .field("friendInfo", &ProgressiveJackpotDialog::friendInfo)
        .field("gameTexture", &ProgressiveJackpotDialog::gameTexture)
        .field("poolAmountSizer", &ProgressiveJackpotDialog::poolAmountSizer)
        .field("poolAmountLabel", &ProgressiveJackpotDialog::poolAmountLabel)
        .field("coinsplosion", &ProgressiveJackpotDialog::coinsplosion)
        .field("sparkles", &ProgressiveJackpotDialog::sparkles)
        .field("headerLabelSizer", &ProgressiveJackpotDialog::headerLabelSizer)
        .field("subheaderLabelSizer", &ProgressiveJackpotDialog::subheaderLabelSizer)
        .field("subheaderLabel", &ProgressiveJackpotDialog::subheaderLabel)
        .field("shareVipHeaderParent", &ProgressiveJackpotDialog::shareVipHeaderParent)
        .field("shareGiantHeaderParent", &ProgressiveJackpotDialog::shareGiantHeaderParent)
        .field("shareHeaderParent", &ProgressiveJackpotDialog::shareHeaderParent)
        .method("shareClicked", &ProgressiveJackpotDialog::shareClicked)
        .method("closeClicked", &ProgressiveJackpotDialog::closeClicked);
}

void ProgressiveJackpotDialog::showDialog(const Shared<JSON>& json)
{
    const std::string key = json->getString("jackpot_key");
    const Shared<ProgressiveJackpot> won = ProgressiveJackpot::find(key);
    if (!won) {
        logError("ProgressiveJackpotDialog: jackpot_key is invalid: " + key);
        return;
    }

    // The VIP jackpot belongs to no machine of its own, so it is shown with the one being played.
    Shared<LobbyGame> shown = won->game;
    if (won == ProgressiveJackpot::vipJackpot && GameState::game())
        shown = GameState::game();
    // Reached when the jackpot has no game and no played game could stand in for it; the lobby
    // image below needs one.
    if (!shown) {
        logError("ProgressiveJackpotDialog: game is null");
        return;
    }

    const auto args =
        Dict::create(D::CUSTOM_INPUT, json, D::OPTION, won, D::GAME_KEY, shown, D::SHOW_IMMEDIATELY, true);
    // The picture comes from the game chosen above, which for the VIP jackpot can be the one being
    // played.
    const List<std::string> textures = {shown->lobbyImagePath(""), ProgressiveJackpotDialogJXT::BACKGROUND_PATH};
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, textures, args, false, false);
}

// Only a missing game counts as failure. The jackpot may still be null and the credits 0 after a
// true result, which is why resetPool() and isVip() test the jackpot themselves.
bool ProgressiveJackpotDialog::readArguments()
{
    const auto json = dialogArgs->valueOr(D::CUSTOM_INPUT).valueOr(Shared<JSON>());
    jackpot = dialogArgs->valueOr(D::OPTION).valueOr(Shared<ProgressiveJackpot>());
    game = dialogArgs->valueOr(D::GAME_KEY).valueOr(Shared<LobbyGame>());
    if (!game) {
        logError("ProgressiveJackpotDialog: game is null");
        return false;
    }
    credits = json ? json->getLong("credits") : 0;
    return true;
}

// Gives the won jackpot's place among the first three of the game, or -1. The third jackpot gives
// 2; a fourth would be at index 3 and is refused like one that is not in the list. The game must
// be set, so readArguments() has to have succeeded first.
int ProgressiveJackpotDialog::wonMultiProgressiveIndex() const
{
    const int index = game->progressiveJackpots.indexOf(jackpot);
    if (index < 0 || index > 2) {
        logError("ProgressiveJackpotDialog: Won multi-progressive jackpot wasn't found in the game's "
                 "progressiveJackpots array!");
        return -1;
    }
    return index;
}

void ProgressiveJackpotDialog::resetPool() const
{
    // Every label of the jackpot starts again from the floor.
    if (jackpot)
        jackpot->reset();
    // Cleared even without a jackpot, so that the unlock dialog's waiting flag does not stay set.
    SelectGameUnlockDialog::isWaitingForProgressiveJackpot = false;
}

bool ProgressiveJackpotDialog::isVip() const
{
    // The null test matters: if the VIP jackpot were null as well, two null pointers would compare
    // equal.
    return jackpot && jackpot == ProgressiveJackpot::vipJackpot;
}

void ProgressiveJackpotDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    StartCoroutine(getThisPartyStarted());
}

// The pop-ins only start tweens and return, so they overlap with the waits; the coroutine itself
// pauses at the two waits alone.
Routine ProgressiveJackpotDialog::getThisPartyStarted()
{
    skippable = makeShared<SkippableWait>();
    Audio::play("UnlockGamePt2");
    Audio::playWithDelay("FireworksSpray", 0.25f);
    Audio::playWithDelay("SpcJackpot", 1.0f);
    Audio::playWithDelay("CoinShowerTerm", 1.75f);

    celebrationParent->setActive(true);
    popIn(poolAmountSizer, popInStartScale, 0);
    if (headerLabelSizer)
        popIn(headerLabelSizer, 0, headerDelay);
    if (subheaderLabelSizer)
        popIn(subheaderLabelSizer, 0, subheaderDelay);
    co_yield StartCoroutine(skippable->wait(creditDelay));

    coinsplosion->setActive(true);
    if (sparkles)
        sparkles->setActive(true);
    // Paid before the long wait, so closing the dialog during the rest of the celebration does not
    // cost the player the credits.
    pay();
    co_yield StartCoroutine(skippable->wait(celebrationSeconds));

    // The share page is skipped only when both ways are lacking: a Facebook user or a device that
    // can share still gets it.
    if (!SlotsPlayer::isFacebookUser() && !Sharing::isAvailable()) {
        Dialog::close();
        co_return;
    }
    celebrationParent->setActive(false);
    shareParent->setActive(true);
    popIn(shareParent, popInStartScale, 0);
}

void ProgressiveJackpotDialog::pay()
{
    // The exchange sets the flag and returns its old value, so a repeated call adds nothing.
    if (!std::exchange(hasPaid, true))
        SlotsPlayer::instance()->credits->add(credits, "progressive win", true, true);
}

void ProgressiveJackpotDialog::popIn(const Ref<SceneObject>& object, float startScale, float delay)
{
    // The start scale is set at once, not when the tween begins. The header, given scale 0 and a
    // delay of 1.4 seconds, therefore stays invisible until its turn instead of showing at full
    // size first.
    object->transform()->setLocalScale(Vec3::one() * startScale);
    Tween::scaleTo(
        object, Vec3::one(), {.time = popInSeconds, .delay = delay, .ease = Ease::OutElastic, .local = true});
}

void ProgressiveJackpotDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &ProgressiveJackpotDialog::closeClicked}, "dialog",
        "share_big_win", StatsManager::getGameTheme(), StatsManager::getGameName(""), "back", "click");
    // While the message field is selected the idle time keeps starting over, so the dialog does
    // not close on a player who is typing.
    if (messageInput && messageInput->isSelected())
        resetIdle();
    if (shouldAutoClose()) {
        // Cancelled before closing, so that later updates do not ask for the close again.
        cancelAutoClose();
        Dialog::close();
    }
}

void ProgressiveJackpotDialog::shareClicked()
{
    postAndClose();
}

void ProgressiveJackpotDialog::closeClicked()
{
    Dialog::close();
}

void ProgressiveJackpotDialog::postAndClose()
{
    // The dialog may stay open behind the share sheet, where the idle close in update() could
    // otherwise take it away.
    cancelAutoClose();
    // Text still equal to the field's default counts as no message, so the prompt itself is not
    // posted.
    const bool hasMessage = messageInput && messageInput->text() != messageInput->defaultText();
    const std::string message = hasMessage ? messageInput->text() : "";
    if (game && game->isProgressive) {
        // The share sheet takes precedence; the Facebook post is made only when it is unavailable,
        // and the dialog closes right after.
        if (Sharing::isAvailable()) {
            // The share sheet takes a picture of the dialog, so it stays open behind it.
            Sharing::shareGameEventWithScreenShot(
                "win_jackpot_share_subject", "", message, "win_jackpot_share_body", "", "");
            return;
        }
        FacebookFeed::postWinJackpot(game->progressiveJackpots[0]->keyName, credits, message);
    }
    Dialog::close();
}

} // namespace casino
