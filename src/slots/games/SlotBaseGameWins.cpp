/*
 * Carries a spin from the roll-up of its pay to the next spin or the end of the sequence. Rollups
 * add to a running total; when one ends, either a big win effect plays out or continueWhenReady
 * takes over. That routine settles free spins, gives modules their turn, then starts the next
 * unpaid spin or runs finishSpinSequence, which gives the buttons back or goes on with the
 * autospins. If the game isn't ready, the follow-up waits for _autoSpinReminder, polled by
 * update(), or for onOutcomeSpinBlockRelease.
 */
#include "slots/games/SlotBaseGame.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusSpinPanel.h"
#include "core/collections/Dict.h"
#include "core/data/SpecialWinSurfacing.h"
#include "core/input/Input.h"
#include "dialogs/Dialog.h"
#include "features/friends/BigWinDialog.h"
#include "features/friends/Sharing.h"
#include "features/quests/PathToRiches.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/overlay/Overlay.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "services/RateMe.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/swipe/SwipeableReel.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotModule.h"
#include "store/CreditsEconomy.h"
#include "store/vip/VIPLevel.h"

namespace casino {

namespace {

constexpr float BIG_WIN_VO_DELAY = 1.5f;
constexpr float FREE_SPINS_SUMMARY_DELAY = 1.5f;

/// That machine's big win has lights of its own.
void switchKeyLight(bool isOn)
{
    if (GameState::gameKey() == "bbh01" && Dialog::instance() && Dialog::instance()->keyLight)
        Dialog::instance()->keyLight->setActive(isOn);
}

} // namespace

void SlotBaseGame::onPayoutRollup(int64_t payoutValue)
{
    if (hasFreespinGameStarted) {
        // payoutValue counts within the present rollup, while runningPayoutRollupValue holds what
        // earlier ones paid. If earlier free spins paid 300 and this rollup has reached 200, the
        // panel shows 500.
        const int64_t total = payoutValue + runningPayoutRollupValue;
        BonusGamePresenter::instance()->currentPayout = total;
        BonusSpinPanel::instance()->winningsAmountLabel->setText(CreditsEconomy::convertCredits(total));
        retireGoodLuck(BonusSpinPanel::instance()->messageLabel, payoutValue);
    } else {
        // Each respin rolls up its own pay on top of what the spin and the respins before it paid.
        const bool isRespinsPay = _currentReevaluationSpin && !(isPlopGame || isTumbleGame || forceUseCarryOverPayout);
        setWinningsDisplay(isRespinsPay ? payoutValue + runningPayoutRollupValue : payoutValue);
        retireGoodLuck(SpinPanel::instance()->messageLabel, payoutValue);
    }
    // Kept apart from the running total until onEndRollup adds it; adding it at this point would
    // count the same pay again with the next step.
    lastPayoutRollupValue = payoutValue;
}

Routine SlotBaseGame::onEndRollup(bool isAllowingContinueWhenReady)
{
    // Moves the finished rollup into the total, 300 and 200 making 500, and empties it, so that a
    // repeated call adds nothing.
    runningPayoutRollupValue += std::exchange(lastPayoutRollupValue, 0);
    // With a big win up, continuing is left to bigWinEndCallback, which starts continueWhenReady;
    // starting it here as well would handle the end of the spin twice.
    if (bigWinEffect) {
        co_yield StartCoroutine(bigWinEffect->endBigWin());
        co_yield StartCoroutine(waitForModulesAfterPaylines(true));
    } else if (isAllowingContinueWhenReady) {
        co_yield StartCoroutine(waitForModulesAfterPaylines(true));
        co_yield StartCoroutine(continueWhenReady());
    }
    if (ExperimentWrapper::PathToRichesQuest::isInExperiment())
        PathToRiches::completeMilestoneEvent();
}

bool SlotBaseGame::isBigWinAnimating() const
{
    return bigWinEffect && bigWinEffect->isAnimating;
}

Ref<SceneObject> SlotBaseGame::getBigWinTemplate(int64_t payout) const
{
    // The tiers scale with the bet and are tried from the highest down. A game without a megaWin
    // template lets such a payout fall to superWin, then to bigWin. bigWin has no lower limit
    // here, so whether a win is big must be settled before the call.
    if (megaWin && payout >= Glb::MEGA_WIN_THRESHOLD * SpinPanel::betAmount())
        return megaWin;
    if (superWin && payout >= Glb::SUPER_WIN_THRESHOLD * SpinPanel::betAmount())
        return superWin;
    return bigWin;
}

void SlotBaseGame::onBigWinNotification(int64_t payout)
{
    // One module asking for a delay is enough. The test comes first, so the buttons and the busy
    // flag are still untouched on return.
    if (modulesThat(&SlotModule::shouldDelayBigWin).any())
        return;
    Overlay::instance()->setButtons(false);
    if (bigWinSceneObject)
        destroy(bigWinSceneObject);
    isBusy = true;

    if (const Ref<SceneObject> bigWinTemplate = getBigWinTemplate(payout)) {
        switchKeyLight(false);
        showBigWin(bigWinTemplate, payout);
        playBigWinSounds();
    }
}

void SlotBaseGame::showBigWin(const Ref<SceneObject>& bigWinTemplate, int64_t payout)
{
    bigWinSceneObject = instantiate(bigWinTemplate, transform());
    bigWinSceneObject->setActive(true);
    // A non-null bigWinEffect marks a big win as in progress: onEndRollup, setWinningsDisplay and
    // startNextAutospin branch on it until endBigWinEffect clears it.
    bigWinEffect = bigWinSceneObject->component<BigWinEffect>();
    if (bigWinEffect) {
        bigWinEffect->bigWinEndCallback = {this, &SlotBaseGame::bigWinEndCallback};
        bigWinEffect->payout = payout;
    }
}

void SlotBaseGame::playBigWinSounds()
{
    bool isOverridden = false;
    // The loop doesn't stop at the first match, so several modules may play sounds of their own.
    // If at least one did, the default sounds are left out.
    for (const auto& module : modulesThat(&SlotModule::needsToOverrideBigWinSounds)) {
        module->overrideBigWinSounds();
        isOverridden = true;
    }
    if (isOverridden)
        return;
    if (Audio::canSoundBeMapped("bigwin_intro"))
        Audio::playSoundMapOrSoundKey("bigwin_intro");
    if (const std::string voice = Audio::soundMap("bigwin_vo_sweetener"); !voice.empty())
        Audio::playWithDelay(voice, BIG_WIN_VO_DELAY);
}

void SlotBaseGame::bigWinEndCallback(int64_t payout)
{
    // The effect is cleared before the sequence continues, because startNextAutospin won't end a
    // sequence while bigWinEffect is set.
    endBigWinEffect(payout);
    StartCoroutine(continueWhenReady());
}

void SlotBaseGame::endBigWinEffect(int64_t payout)
{
    destroy(bigWinSceneObject);
    bigWinEffect = nullptr;
    switchKeyLight(true);
    // Kept in a field because a module may take over the dialogs and have them shown later, when
    // the argument is gone.
    bigWinEndPayout = payout;

    if (modulesThat(&SlotModule::willHandleBigWinEndDialogs).any())
        needsToShowBigWinEndDialogs = true;
    else
        showBigWinEndDialogs();
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteOnBigWinEnd))
        module->executeOnExecuteOnBigWinEnd();
}

void SlotBaseGame::showBigWinEndDialogs()
{
    needsToShowBigWinEndDialogs = false;
    // A player without a Facebook login, on a device where sharing is unavailable, gets the rating
    // prompt in place of the big win dialog.
    if (!SlotsPlayer::isFacebookUser() && !Sharing::isAvailable()) {
        RateMe::checkAndPrompt(RateMe::RateMeTrigger::BIG_WIN);
        return;
    }
    const Shared<VIPLevel> vipLevel = VIPLevel::find(SlotsPlayer::instance()->vipNewLevel);
    const BigWinDialog::Input input{
        SpinPanel::betAmount(), bigWinEndPayout, currentGameKey(), vipLevel ? vipLevel->name : ""};
    BigWinDialog::showDialog(Dict::create(D::CUSTOM_INPUT, input));
}

Routine SlotBaseGame::continueWhenReady()
{
    // The end of a rollup that a module showed at the stop: the stop's own handling continues once it is done.
    if (isWaitingForModulesAtReelsStopped)
        co_return;
    // Noted before the first suspension, since another spin may open while this routine waits.
    const int sequenceSpin = openedSpins;
    // offerCredits also sets the autospins to 0. Unpaid spins still go on below, as they need no
    // credits.
    if (!canAffordBet())
        offerCredits();

    if (playFreespinsInBasegame)
        matchFreespinCountToServer();
    // At most one branch is taken: free spins that are used up end with their summary, or a spin
    // that has just won some starts them.
    if (playFreespinsInBasegame && hasFreespinGameStarted && !hasFreespinsSpinsRemaining()) {
        co_yield RuxoWaitForSeconds(FREE_SPINS_SUMMARY_DELAY);
        showFreespinsEndDialog();
    } else if (!hasFreespinGameStarted && isBasegameFreespinsOutcome()) {
        hasFreespinGameStarted = true;
        // The spin that won them has paid its lines already, and the summary pays what the free spins add up to.
        lastPayoutRollupValue = runningPayoutRollupValue = 0;
        initFreespins();
    }

    // Modules run one after another, and the rest of the sequence waits until the last one is
    // done.
    for (const auto& module : modulesThat(&SlotModule::needsToExecuteDuringContinueWhenReady))
        co_yield StartCoroutine(module->executeDuringContinueWhenReady());

    // The running total is tested, so several pays that stay below the threshold one by one can
    // still add up to a big win.
    if (isOverBigWinThreshold(runningPayoutRollupValue)) {
        // The end of the module's big win starts this routine anew.
        if (const Ref<SlotModule> module = modulesThat(&SlotModule::needsToTriggerBigWinBeforeSpinEnd).first()) {
            co_yield StartCoroutine(module->executeTriggerBigWinBeforeSpinEnd());
            co_return;
        }
    }

    // The sequence isn't finished while respins or free spins remain. If the next one is blocked,
    // nothing starts here and onOutcomeSpinBlockRelease picks it up.
    if (!hasUnpaidSpins())
        co_yield StartCoroutine(finishSpinSequence(sequenceSpin));
    else if (!isSpinBlocked())
        startNextUnpaidSpin();
}

// sequenceSpin is the value of openedSpins when the sequence began. If it was 7 and the count
// reads 8 after the special wins, this routine has been overtaken and leaves the rest to spin 8.
Routine SlotBaseGame::finishSpinSequence(int sequenceSpin)
{
    co_yield StartCoroutine(doSpecialWins(SpecialWinSurfacing::POST_NORMAL_OUTCOMES));
    // The end of the spin's roll-up may have let the game go idle before this, and an autospin waiting for that has
    // started the next spin meanwhile: that spin is busy until its own sequence ends, and it goes on with the run.
    if (openedSpins != sequenceSpin)
        co_return;
    if (const Ref<SpinPanelJXT> panel = SpinPanel::jxt();
        panel && panel->tournaments && panel->tournaments->needsRefresh)
        panel->tournaments->refreshPlayers();

    // Respins that came to nothing say so, where the panel would still read "Last spin!" over a win of 0.
    const bool wereRespinsEmpty = didRespinsComeToNothing(0);
    if (wereRespinsEmpty) {
        setMessageText(Localize::text("bonus_no_win"));
        if (hasAutoSpinsRemaining())
            co_yield RuxoWaitForSeconds(EMPTY_RESPINS_WORD_TIME);
    }

    // Read after the wait above, since the run may have been stopped in the meantime.
    const bool isAutospinning = hasAutoSpinsRemaining();
    setIsGameBusy(false);
    if (!isAutospinning) {
        endSpinAndEnableButtons();
        if (!wereRespinsEmpty)
            resetSlotMessage();
        // Zero closes the last spin to takeLastSpinAsMadeWith.
        lastSpinXPMultiplier = 0;
        SwipeableReel::canSwipeToSpin = true;
    } else if (!Glb::isNothingHappening() || hasReevaluationSpinsRemaining()) {
        // update() tries again through resumeAutospin once nothing else is happening.
        _autoSpinReminder = true;
    } else if (!isSpinBlocked()) {
        // A blocked autospin isn't lost: onOutcomeSpinBlockRelease starts it when the display lets
        // go.
        startNextAutospin();
    }
}

void SlotBaseGame::endSpinAndEnableButtons()
{
    Glb::endSpinTransaction();
    Overlay::instance()->setButtons(true);
}

void SlotBaseGame::onOutcomeSpinBlockRelease()
{
    // The handling of the stop is still under way and continues the sequence itself.
    if (isWaitingForModulesAtReelsStopped)
        return;
    // A respin clears the display as its reels start, which may release the block: that starts no second one.
    if (hasUnpaidSpins() && !engine->isStopped())
        return;
    if (hasUnpaidSpins())
        startNextUnpaidSpin();
    else if (hasAutoSpinsRemaining())
        startNextAutospin();
    else // autospins stopped while the display held the next one back: the sequence ends here
        endSpinAndEnableButtons();
}

void SlotBaseGame::startNextUnpaidSpin()
{
    // Respins go first, so those won by a free spin are played out before the next free spin
    // starts.
    if (hasReevaluationSpinsRemaining())
        startNextReevaluationSpin();
    else
        startNextFreespin();
}

void SlotBaseGame::startNextReevaluationSpin()
{
    // Also holds the idle timer back, so the sound doesn't fade during respins.
    isBusy = true;
    ReelGame::startNextReevaluationSpin();
}

void SlotBaseGame::startNextAutospin()
{
    // Something is still running, so the start is put off. resumeAutospin has cleared the flag by
    // the time it calls this, which makes setting it again count.
    if (!Glb::isNothingHappening() || engine->animationCount > 0) {
        _autoSpinReminder = true;
    } else if (hasAutoSpinsRemaining()) {
        // The finished spin's transaction is closed before validateSpin, because the next spin
        // begins its own in openSpin.
        Glb::endSpinTransaction();
        StatsManager::Instance()->LogCount("game_actions", "spin", StatsManager::getGameTheme(),
            StatsManager::getGameName(), "autospin", "click", betAmount());
        // The count drops after the spin has been accepted: 10 becomes 9 once the wager is taken,
        // while a refused start takes nothing off. It is read again after validateSpin and isn't
        // lowered below 0.
        if (validateSpin() && autoSpins() > 0)
            setAutoSpins(autoSpins() - 1);
    } else if (!bigWinEffect) {
        // Not reached during a big win, whose end callback starts continueWhenReady and so brings
        // the sequence to its end.
        endSpinAndEnableButtons();
    }
}

} // namespace casino
