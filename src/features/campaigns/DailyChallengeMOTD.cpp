/*
 * Announces the running challenge, but first fetches the player's progress, so that the dialog
 * opens with a fresh count. showDialog hands showDialogHelper to DailyChallenge as a callback; the
 * helper checks that the machine exists and then asks for the dialog with its icon. The base class
 * does the shared work of logging, marking the message as seen, refreshing the timer and closing,
 * and leaves the texts to initEdition and updateTimer in the two editions. Challenge data is read
 * from the static fields of DailyChallenge, which must be filled before the dialog opens.
 */
#include "features/campaigns/DailyChallengeMOTD.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/promotions/DoSomething.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/PlayerAction.h"
#include "services/experiments/ExperimentWrapper.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_COMPONENT(DailyChallengeMOTD, DialogBase);
REGISTER_COMPONENT(DailyChallengeMOTDMVL, DailyChallengeMOTD);
REGISTER_COMPONENT(DailyChallengeMOTDJXT, DailyChallengeMOTD);

namespace {

std::string timeLeft()
{
    // The range is null after a reset, and this runs on each frame of an open dialog, so the label
    // then goes blank instead of a null range being read.
    return DailyChallenge::timerRange ? DailyChallenge::timerRange->timeRemainingFormatted() : "";
}

} // namespace

void DailyChallengeMOTD::describe(Description<DailyChallengeMOTD>& type)
{
    type.field("bodyMessageLabel", &DailyChallengeMOTD::bodyMessageLabel)
        .field("gameIconRenderer", &DailyChallengeMOTD::gameIconRenderer)
        .method("beginChallengeClicked", &DailyChallengeMOTD::beginChallengeClicked)
        .method("clickClose", &DailyChallengeMOTD::clickClose);
}

void DailyChallengeMOTD::showDialog(const std::string& motdKey)
{
    // motdKey rides along in the same Dict as the callback. finishCallback takes it out again and
    // passes it to showDialogHelper.
    DailyChallenge::getChallengeProgressFromServer(Dict::create(
        D::CALLBACK, Delegate<void(std::string)>(&DailyChallengeMOTD::showDialogHelper), D::MOTD_KEY, motdKey));
}

void DailyChallengeMOTD::showDialogHelper(std::string motdKey)
{
    // The game found here is used just to prove that there is one to announce. With no key set,
    // the game the player is in stands for it; if neither gives a game, the error is logged and no
    // dialog opens.
    const Shared<LobbyGame> game =
        DailyChallenge::gameKey.empty() ? GameState::game() : LobbyGame::find(DailyChallenge::gameKey);
    if (!game) {
        logError(
            formatText("DailyChallengeMOTD -- showDialog -- Trying to show a Daily Challenge MOTD for a game key {0} "
                       "that does not exist.",
                DailyChallenge::gameKey));
        return;
    }
    // The key becomes part of the icon's path: "abc" gives
    // "loading_screen/jxt_game_icons/abc.jpg". motdKey goes on into the dialog arguments, which
    // init passes to markMotdSeen.
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_KEY,
        formatText(GAME_ICON_PATH, DailyChallenge::gameKey), Dict::create(D::MOTD_KEY, motdKey), false, false);
}

void DailyChallengeMOTD::init()
{
    count("", "view");
    downloadedTextureToRenderer(gameIconRenderer, 0);
    // Sets the time left before the first update, so the label does not start with the scene's own
    // text.
    updateTimer();
    MOTDFramework::markMotdSeen(dialogArgs);
    // The range may run out while progress and textures are being fetched. That is logged, and the
    // dialog is still set up and shown.
    if (!DailyChallenge::challengeActive())
        logError("Daily Challenge is not Active!  Time has expired!");
    initEdition();
}

void DailyChallengeMOTD::count(const std::string& family, const std::string& genus) const
{
    StatsManager::Instance()->LogCount(
        "dialog", "daily_challenge_motd", "daily_challenge", DailyChallenge::gameKey, family, genus, 1);
}

void DailyChallengeMOTD::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // The stamp is taken when the fade-in is complete, not in init. checkExpired needs it to be at
    // or after the start of the range before it reports that the challenge ended. The local field
    // serves this session at once, and the call below sends the stamp to be saved.
    DailyChallenge::lastSeenAnnouncementDialog = GameTimer::currentTime();
    PlayerAction::saveCustomTimestamp(DailyChallenge::LAST_SEEN_MOTD_TIMESTAMP_KEY, "");
}

void DailyChallengeMOTD::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &DailyChallengeMOTD::clickClose});
    updateTimer();
}

void DailyChallengeMOTD::beginChallengeClicked()
{
    // From the main lobby the press leads to the machine; anywhere else it just closes the
    // message. A press in the lobby logs "okay" and then "close", because clickClose logs as well.
    if (GameState::isMainLobby()) {
        count("okay", "click");
        DoSomething::now("game", DailyChallenge::gameKey);
    }
    clickClose();
}

void DailyChallengeMOTD::clickClose()
{
    Audio::play("minimenuclose0");
    count("close", "click");
    Dialog::close(Ref<DialogBase>(this));
}

void DailyChallengeMOTDMVL::describe(Description<DailyChallengeMOTDMVL>& type)
{
    type.field("timerLabel", &DailyChallengeMOTDMVL::timerLabel)
        .field("buttonLabel", &DailyChallengeMOTDMVL::buttonLabel)
        .field("backgroundRenderer", &DailyChallengeMOTDMVL::backgroundRenderer);
}

void DailyChallengeMOTDMVL::initEdition()
{
    downloadedTextureToRenderer(backgroundRenderer, 1);
    bodyMessageLabel->setText(Localize::text(
        "daily_challenge_desc_{0}_{1}", DailyChallenge::challengeProgressTarget, DailyChallenge::gameName));
    // Uses the same lobby test as beginChallengeClicked, so the words on the button match what a
    // press does.
    buttonLabel->setText(GameState::isMainLobby() ? Localize::textUpper("play_now!") : Localize::text("ok"));
}

void DailyChallengeMOTDMVL::updateTimer()
{
    // updateTimer runs from init and on each frame, so a layout without a timer label is skipped
    // here.
    if (timerLabel)
        timerLabel->setText(timeLeft());
}

void DailyChallengeMOTDJXT::describe(Description<DailyChallengeMOTDJXT>& type)
{
    type.field("timerLabel", &DailyChallengeMOTDJXT::timerLabel)
        .field("rewardLabel", &DailyChallengeMOTDJXT::rewardLabel)
        .field("footerLabel", &DailyChallengeMOTDJXT::footerLabel)
        .field("challengeProgressMeter", &DailyChallengeMOTDJXT::challengeProgressMeter)
        .field("challengeProgressLabel", &DailyChallengeMOTDJXT::challengeProgressLabel)
        .field("shouldClose", &DailyChallengeMOTDJXT::shouldClose);
}

void DailyChallengeMOTDJXT::initEdition()
{
    // The footer starts hidden and is shown again for a "big_win" award, the one type that has a
    // footer text.
    footerLabel->sceneObject()->setActive(false);
    bodyMessageLabel->setText(DailyChallenge::mainTextMOTD);
    Audio::play("minimenuopen0");
    const std::string reward =
        Quest::GetLocalizedRewardTextFromRewardType(DailyChallenge::awardType, DailyChallenge::awardAmount);
    // A big win's reward text stands alone, while other rewards are set into the
    // "reward_label_{0}" phrase.
    if (DailyChallenge::awardType == "big_win") {
        rewardLabel->setText(reward);
        footerLabel->setText(ExperimentWrapper::DailyChallengeQuest2::bigWinMotdFooterText());
        footerLabel->sceneObject()->setActive(true);
    } else {
        rewardLabel->setText(Localize::text("reward_label_{0}", reward));
    }
    // questCollectibles was refreshed by finishCallback just before the dialog was asked for. The
    // task is passed along with the count and the target.
    Quest::SetProgressMeterState(challengeProgressMeter, challengeProgressLabel, DailyChallenge::challengeTask,
        SlotsPlayer::instance()->questCollectibles, DailyChallenge::challengeProgressTarget);
}

void DailyChallengeMOTDJXT::onFadeInComplete()
{
    // The base runs first, so the announcement is recorded as seen even when shouldClose shuts the
    // dialog straight away.
    DailyChallengeMOTD::onFadeInComplete();
    if (shouldClose)
        Dialog::close(Ref<DialogBase>(this));
}

void DailyChallengeMOTDJXT::updateTimer()
{
    if (timerLabel)
        timerLabel->setText(Localize::text("expires_in_{0}", timeLeft()));
}

} // namespace casino
