/*
 * Runs a bonus from its first screen to the return to the base game. init() sets up light, music
 * and screen, and gameEnded() fixes the payout and opens the summary. The dialogs then hand
 * control on by callback, through summaryClosed() and perhaps the friend selector, to
 * finalCleanup(), where these paths meet. The payout goes through the shared BonusGameManager,
 * while static fields carry winnings from a portal to the bonus that follows it.
 */
#include "bonus/BonusGamePresenter.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "bonus/ChallengeGame.h"
#include "bonus/summary/BonusSummary.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonTransform.h"
#include "dialogs/Dialog.h"
#include "features/friends/MFSDialog.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/PlayingAudio.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/math/Bounds.h"
#include "platform/templates/Description.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(BonusGamePresenter, RuxoCoroutineBehaviour);
REGISTER_RESET(BonusGamePresenter);

namespace {

bool hasOwnLights()
{
    return ChallengeGame::instance() && ChallengeGame::instance()->hasItsOwnLightSet;
}

void switchKeyLight(bool isOn)
{
    if (Dialog::instance() && Dialog::instance()->keyLight)
        Dialog::instance()->keyLight->setActive(isOn);
}

// The two games named here get the light switched on whatever their screen says, although init()
// switches it off only for a screen with its own lights.
void restoreKeyLight()
{
    if (GameState::gameKey() == "bbh01" || GameState::gameKey() == "rhw01" || hasOwnLights())
        switchKeyLight(true);
}

// As a gift, "wow03" counts as progressive and "wow05" does not; as a credit bonus, a key
// containing "oz" does. The result picks the opening music and keeps the bonus from being offered
// to friends.
bool paysProgressive(const BonusGameManager& manager)
{
    const std::string& key = manager.currentGameKey;
    if (manager.currentGameType == "gifting")
        return containsText(key, "wow") && key != "wow05";
    return manager.currentGameType == "credit" && containsText(key, "oz");
}

/// The new music starts when the old has faded.
void fadeInto(const std::string& musicKey)
{
    Audio::switchMusicKey(Audio::soundMap(musicKey));
    Audio::stopMusic();
}

void startFreeSpinIdleMusic()
{
    // A game that maps its idle music to "waiting_bg" keeps whatever is playing. Otherwise the
    // music is stopped only if another track is on, so the right one is not cut off and restarted.
    const std::string music = Audio::soundMap("freespin_idle");
    if (music == "waiting_bg")
        return;
    Audio::switchMusicKey(music);
    if (const Ref<PlayingAudio> player = Audio::currentMusicPlayer(); player && player->audioInfo()->keyName != music)
        Audio::stopMusic();
}

void showBaseGameWins()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    // One module that needs its transition before the paylines is enough to hold the wins back
    // here.
    if (SlotBaseGame::instance() && !game->modulesThat(&SlotModule::needsToLetModuleTransitionBeforePaylines).any())
        SlotBaseGame::instance()->doShowNonBonusOutcomes();
}

} // namespace

void BonusGamePresenter::describe(Description<BonusGamePresenter>& type)
{
    type.field("gameScreen", &BonusGamePresenter::gameScreen)
        .field("useMultiplier", &BonusGamePresenter::useMultiplier)
        .field("forceEarlyEnd", &BonusGamePresenter::forceEarlyEnd)
        .field("isAutoPlayingInitMusic", &BonusGamePresenter::isAutoPlayingInitMusic)
        .field("destroyOnEnd", &BonusGamePresenter::destroyOnEnd)
        .field("isHandlingReelOutcomesAfter", &BonusGamePresenter::isHandlingReelOutcomesAfter)
        .field("isHidingBaseGame", &BonusGamePresenter::isHidingBaseGame)
        .field("useDeactivationFailsafe", &BonusGamePresenter::useDeactivationFailsafe)
        .field("hideNameInBonusSummaryDialog", &BonusGamePresenter::hideNameInBonusSummaryDialog)
        .field("isReturningToBaseGameWhenDone", &BonusGamePresenter::isReturningToBaseGameWhenDone);
}

void BonusGamePresenter::AddBonusEventIdentifier(const std::string& name, int gameNum)
{
    bonusEventIdentifiers.push_back({name, gameNum});
    // The sort is stable, so equal numbers keep the order in which they were added: A with 2, B
    // with 1 and C with 2 come out as B, A, C.
    std::ranges::stable_sort(bonusEventIdentifiers, {}, &BonusEventIdentifier::gameNum);
}

void BonusGamePresenter::ForgetBonusEventIdentifier(const std::string& name)
{
    std::erase_if(bonusEventIdentifiers, [&](const BonusEventIdentifier& queued) { return queued.eventName == name; });
}

void BonusGamePresenter::resetStaticClassData()
{
    bonusEventIdentifiers.clear();
    portalPayout = 0;
    secondBonusGamePayout = 0;
    carryoverMultiplier = 0;
}

std::string BonusGamePresenter::NextBonusGameIdentifier()
{
    // An empty string means that nothing is waiting. Otherwise the name is taken off the queue, so
    // asking twice gives two different entries.
    if (!HasBonusGameIdentifier())
        return {};
    std::string next = bonusEventIdentifiers[0].eventName;
    bonusEventIdentifiers.removeAt(0);
    return next;
}

void BonusGamePresenter::init()
{
    currentPayout = 0;
    // Arms gameEnded(), which does nothing until this has run.
    canEnd = true;
    if (hasOwnLights())
        switchKeyLight(false);
    Crittercism::LeaveBreadcrumb("Starting a bonus game");
    // Must be set before startMusic(), which reads it.
    isProgressive = paysProgressive(*BonusGameManager::instance());
    startMusic();

    if (!FreeSpinGame::instance() && SpinPanel::instance())
        SpinPanel::instance()->showSideInfo(false);
    welcomeButtonClicked();

    const Ref<ReelGame> baseGame = BonusGameManager::currentBaseGame;
    if (!baseGame)
        return;
    if (isHidingBaseGame)
        baseGame->sceneObject()->setActive(false);
    // Each module's result replaces the one before, so carried winnings are not summed: modules
    // answering 100 and 300 leave a payout of 300. This runs only when there is a base game.
    for (const auto& module : baseGame->modulesThat(&SlotModule::needsToGetCarryoverWinnings))
        currentPayout = module->executeGetCarryoverWinnings();
}

void BonusGamePresenter::welcomeButtonClicked()
{
    gameScreen->setActive(true);
    isGameActive = true;
}

void BonusGamePresenter::setGameScreenForFreeSpins()
{
    gameScreen->transform()->setPosition(Vec3::zero());
    CommonTransform::setWorldScale(gameScreen->transform(), Vec3::one());
    FreeSpinGame::instance()->updateVerticalSpacingWorld();
}

void BonusGamePresenter::gameEnded()
{
    // Clears the flag as it tests it, so a second call cannot work out the payout again or open a
    // second summary.
    if (!std::exchange(canEnd, false))
        return;
    restoreKeyLight();
    portalPayout = 0;
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // With a payout of 500 and a multiplier of 20 the final payout is 10000. After
    // setPayoutTimesBet(500) it stays 500, because useMultiplier is then false.
    manager->finalPayout = currentPayout * (useMultiplier ? manager->currentMultiplier : 1);
    isGameActive = false;

    // An early end skips both summary and friend selector. A gifted challenge skips the summary
    // too, and since summaryClosed() never offers a gifted bonus to friends, it goes straight on
    // to the cleanup.
    if (forceEarlyEnd)
        finalCleanup();
    else if (manager->currentGameType == "challenge" && GameState::giftedBonus())
        summaryClosed();
    else
        BonusSummary::showDialog(Dict::create(D::CALLBACK, answerWith(&BonusGamePresenter::summaryClosed)));
}

void BonusGamePresenter::summaryClosed()
{
    if (!canBeSentToFriends()) {
        finalCleanup();
        return;
    }
    MFSDialog::showDialog(Dict::create(D::GAME_KEY, GameState::gameKey(), D::BONUS_GAME,
                              BonusGameManager::instance()->summaryScreenGameName, D::TYPE, MFSDialog::Mode::SPINS,
                              D::CALLBACK, answerWith(&BonusGamePresenter::finalCleanup)),
        true);
}

void BonusGamePresenter::challengeDialogClosed(Shared<Dict> args)
{
    // A missing answer counts as a refusal. On "yes" the same arguments go on to the friend
    // selector, with the callback now leading to the cleanup.
    if (args->getWithDefault(D::ANSWER, "") != "yes") {
        finalCleanup();
        return;
    }
    args->merge(D::CALLBACK, answerWith(&BonusGamePresenter::finalCleanup));
    MFSDialog::showDialog(args, true);
}

void BonusGamePresenter::finalCleanup()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    carryoverMultiplier = 0;
    secondBonusGamePayout = 0;
    Overlay::instance()->top->show(true);
    if (FreeSpinGame::instance())
        FreeSpinGame::instance()->forceOutcomeClear();
    if (manager->wings)
        manager->wings->hide();

    // With the failsafe on, the object is hidden even if it is about to be destroyed. Members are
    // still read after destroy(), so this method relies on the presenter staying alive until it
    // returns.
    if (useDeactivationFailsafe || !destroyOnEnd)
        sceneObject()->setActive(false);
    if (destroyOnEnd)
        destroy(sceneObject());
    else if (current == this)
        current = nullptr;
    manager->bonusGameEnded();
    // A bonus that does not return leaves the music, the base game and any gift payment to
    // whatever follows; only the manager has been told of its end.
    if (!isReturningToBaseGameWhenDone)
        return;

    if (GameState::giftedBonus()) {
        manager->leaveGiftedBonus();
    } else {
        // The base game has to be back before its remaining wins are shown on it.
        manager->returnToBaseGame();
        if (isHandlingReelOutcomesAfter)
            showBaseGameWins();
    }
    Crittercism::LeaveBreadcrumb("Leaving a bonus game");
    Audio::stopMusic();
    Audio::switchMusicKey(Audio::soundMap(ReelGame::BASE_GAME_BG_MUSIC_KEY));
    StatsManager::Instance()->LogCount("timing", "BonusGameComplete", "", "", "", "", StatsManager::getTime(false));
}

int64_t BonusGamePresenter::paidFor(int64_t credits)
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    if (!current || !manager || !current->useMultiplier)
        return credits;
    // The manager's multiplier is -1 until one is set, and the floor of 1 keeps that from turning
    // credits negative. At a multiplier of 4, 50 credits give 200 and set the flag; at 1 they stay
    // 50 and the flag is untouched.
    const int64_t multiplier = std::max<int64_t>(1, manager->currentMultiplier);
    if (multiplier > 1)
        current->hasShownFiguresAtTheBet = true;
    return credits * multiplier;
}

bool BonusGamePresenter::isWinToldTimesBet() const
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    return useMultiplier && manager && manager->currentMultiplier > 1 && !hasShownFiguresAtTheBet;
}

void BonusGamePresenter::setPayoutTimesBet(int64_t payout)
{
    currentPayout = payout;
    useMultiplier = false;
}

// Unlike gameEnded(), this leaves portalPayout alone, so that the next bonus can still read it,
// and clears only what that bonus will win itself. The light is restored first, while the
// challenge screen that hasOwnLights() asks is still there.
void BonusGamePresenter::endPortalGame()
{
    restoreKeyLight();
    secondBonusGamePayout = 0;
    destroy(sceneObject());
    BonusGameManager::instance()->bonusGameEnded();
}

// Wraps a step as a dialog callback that ignores the dialog's arguments. The reference is tested
// when the dialog answers, so a presenter that has gone by then is not called.
Delegate<void(Shared<Dict>)> BonusGamePresenter::answerWith(void (BonusGamePresenter::*step)())
{
    return [self = Ref<BonusGamePresenter>(this), step](Shared<Dict>) {
        if (self)
            (*self.*step)();
    };
}

void BonusGamePresenter::startMusic()
{
    const Held<ChallengeGame> screen = ChallengeGame::instance();
    // This does not rule out the branches below, which may switch the music again; the last switch
    // counts.
    if (isProgressive && isAutoPlayingInitMusic)
        fadeInto("progressive_idle");

    // Silences an "lls" challenge even when isAutoPlayingInitMusic is off. Free spins likewise
    // have their screen placed regardless of that flag, which holds back only their music.
    if (screen && containsText(BonusGameManager::instance()->currentGameKey, "lls")) {
        Audio::switchMusicKeyImmediate("");
    } else if (FreeSpinGame::instance()) {
        setGameScreenForFreeSpins();
        if (isAutoPlayingInitMusic)
            startFreeSpinIdleMusic();
    } else if (screen && screen->shouldAutoPlayBgMusic && isAutoPlayingInitMusic) {
        fadeInto("bonus_bg");
    }
}

bool BonusGamePresenter::canBeSentToFriends() const
{
    const Shared<LobbyGame> game = GameState::game();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const bool isOpenToAll = game && !game->isHighLimit && !game->isSneakPreview && !game->vipLevel
        && LobbyOption::activeGameOption(game->keyName);
    // Once every friend has had today's spins the selector would open empty, offering nothing.
    return isOpenToAll && !isProgressive && SlotsPlayer::isFacebookUser() && !GameState::giftedBonus()
        && manager->isGiftable && manager->currentGameType == "gifting"
        && MFSDialog::canPopulateFriends(MFSDialog::Mode::SPINS);
}

} // namespace casino
