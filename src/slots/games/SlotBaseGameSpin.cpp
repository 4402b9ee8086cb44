/*
 * Takes a paid base game spin from the tap to the server's reply. validateSpin checks that the
 * reels are free and the bet is affordable, books the wager locally and has the spin started; the
 * coroutine sets the reels going first and sends the request afterwards. The reply is stored and
 * then passed to the engine. pendingWager ties both ends together: non-zero from the charge to the
 * reply, it holds off a second start. The per-frame update also polls tester keys, fades the sound
 * of an idle game and resumes an autospin that had to wait.
 */
#include "slots/games/SlotBaseGame.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "core/data/CreditLedger.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "devtools/DevGUIMenuInGameOnly.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/engine/Time.h"
#include "platform/sound/Sounds.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "sdk/analytics/Crittercism.h"
#include "services/GameCenterManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotAction.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotsWagerSets.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"
#include "store/sales/BRAQAction.h"
#include "store/sales/BRAQSale.h"
#include "store/sales/BRAQSaleDialog.h"
#include "store/sales/BuyCreditsDialog.h"
#include "store/sales/NeedCreditsBRAQDialog.h"
#include "store/sales/StarterDialog.h"

namespace casino {

namespace {

// The old winnings stay on the panel for this long after the last spin is cleared.
constexpr float ZERO_WINNINGS_DELAY = 0.5f;
constexpr float SECONDS_TO_GO_IDLE = 5;
// These two are per frame.
constexpr float IDLE_FADE_OUT = 0.003f;
constexpr float IDLE_FADE_IN = 0.015f;
constexpr float SILENT_VOLUME = 0.01f;

// Leaves the text untouched when the mark is not found.
void dropThrough(std::string_view& text, std::string_view mark)
{
    if (const size_t at = text.find(mark); at != std::string_view::npos)
        text.remove_prefix(at + mark.size());
}

/// Such a file may begin with comments, and hold a whole reply instead of its first event.
Shared<JSON> readCannedReply(std::string_view text)
{
    if (text.starts_with("//"))
        dropThrough(text, "\n");
    if (text.starts_with("/*")) {
        dropThrough(text, "*/");
        dropThrough(text, "\n");
    }
    const Shared<JSON> reply = JSON::parse(text);
    const List<Shared<JSON>> events = reply->getJsonArray("events");
    return events.empty() ? reply : events[0];
}

} // namespace

// True means that the wager has been taken, so a caller passing forcedOutcome must then spin the
// reels itself, as forceOutcomeCoroutine does. After false nothing has been charged, though a
// dialog offering credits may be up.
bool SlotBaseGame::validateSpin(bool forcedOutcome, bool isFromSwipe, SlotReel::ESpinDirection direction)
{
    // A spin that has been paid for leaves the reels stopped until its start-up is over; a second start in that time
    // would pay for a spin of its own that the server books along with the first.
    if (!canStartSpin() || pendingWager > 0)
        return false;
    if (!canAffordBet()) {
        offerCredits();
        return false;
    }

    reportSpinAchievements(isFromSwipe);
    playSpinSound();
    // The charge precedes the start because the spin's coroutine later claims pendingWager in the
    // ledger and needs it set.
    chargeForSpin();
    if (!forcedOutcome)
        startSpin(isFromSwipe, direction);

    engine->clearLinkedReelDataOnAllSwipeableReels();
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->jackpotMystery)
        overlay->jackpotMystery->hideTooltip();
    return true;
}

bool SlotBaseGame::canStartSpin() const
{
    return engine->isStopped() && !isSpinBlocked();
}

bool SlotBaseGame::canAffordBet() const
{
    return SlotsPlayer::instance()->credits->amount >= betAmount();
}

void SlotBaseGame::offerCredits()
{
    // Outside the experiment the sales are not looked at, and the player gets the plain dialog for
    // needed credits. Inside it the first active offer wins, in the order tested here.
    const bool preferSales = ExperimentWrapper::OutOfCoinsPriority::isInExperiment();
    const Shared<BRAQSale> popcornSale = preferSales ? BRAQSale::getActiveSale(BRAQSale::SaleType::POPCORN) : nullptr;
    if (popcornSale)
        BRAQSaleDialog::showDialog(popcornSale);
    else if (preferSales && BRAQAction::isSaleActive())
        BuyCreditsDialog::showDialog();
    else if (preferSales && StarterDialog::isActive())
        StarterDialog::showDialog();
    else
        NeedCreditsBRAQDialog::showDialog();
    // Ends an autospin run that can't be paid for. With the count at 0, finishSpinSequence takes
    // its end-of-run branch and gives the buttons back.
    setAutoSpins(0);
}

void SlotBaseGame::reportSpinAchievements(bool isFromSwipe) const
{
    if (!SlotsPlayer::isGoogleUser())
        return;
    if (isFromSwipe)
        GameCenterManager::reportProgress(SlotsPlayer::googleAchievements.at("achievement_hands_on"), 100);
    if (GameState::game()->isHighLimit)
        GameCenterManager::reportProgress(SlotsPlayer::googleAchievements.at("achievement_high_roller"), 100);
}

void SlotBaseGame::playSpinSound()
{
    // isGoingIdle still holds the last frame's value here, so a spin that wakes an idle game
    // sounds like the first spin.
    Audio::play(Audio::soundMap(isGoingIdle || Audio::instance()->firstSpin ? "spin_reel" : "spin_already"));
}

// Books the spin locally before the server hears of it. A bet of 500 at an XP multiplier of 2
// lowers the balance by 500 and raises xp by 1000; pendingWager stays at 500 until
// takeOutcomeReply clears it.
void SlotBaseGame::chargeForSpin()
{
    const auto player = SlotsPlayer::instance();
    pendingWager = betAmount();
    player->credits->subtract(pendingWager, "spin wager");
    lastSpinXPMultiplier = player->xpMultiplier;
    player->xp->add(pendingWager * lastSpinXPMultiplier, "spin");
    GameExperience::addSpin(currentGameKey());
}

void SlotBaseGame::takeLastSpinAsMadeWith(int xpMultiplier)
{
    // Zero means that there is no last spin to correct: finishSpinSequence resets the field when
    // no autospins remain.
    if (lastSpinXPMultiplier != 0)
        lastSpinXPMultiplier = xpMultiplier;
}

Routine SlotBaseGame::startSpinCoroutine(bool isFromSwipe, SlotReel::ESpinDirection direction)
{
    if (!canStartSpin())
        co_return;
    openSpin();
    engine->animationCount = 0;
    // The reels wait for prespin to finish, and the request waits in turn for reelsSpinning, so a
    // reply can't reach reels that are still starting.
    co_yield StartCoroutine(prespin());

    setMessageText(Localize::text("good_luck"));
    Overlay::instance()->setButtons(false);
    resetReevaluationState();
    if (isFromSwipe)
        engine->spinReelsFromSwipe(direction);
    else
        engine->spinReels();
    clearLastSpin();
    _reevaluationSpins.clear();
    playSpinMusic();
    co_yield StartCoroutine(reelsSpinning());

    SlotAction::spin(slotGameData->keyName, static_cast<int>(_multiplier), static_cast<int>(betAmount()), currentWager,
        SlotsPlayer::instance()->shouldAwardXPMultiplier, {this, &SlotBaseGame::slotOutcomeEventCallback});
    // The wager left the balance at the tap, and the server takes it with this request.
    CreditLedger::claim(-pendingWager, "spin wager");
    Crittercism::LeaveBreadcrumb("Start spin in base game was triggered");
}

void SlotBaseGame::openSpin()
{
    isBaseBonusOutcomeProcessed = false;
    Overlay::instance()->setButtons(false);
    if (const auto panel = SpinPanel::instance())
        panel->openSpin();
    // Closed again by endSpinAndEnableButtons or, within an autospin run, by startNextAutospin.
    Glb::beginSpinTransaction();
    payoutCarriedOver = 0;
    // Lets finishSpinSequence notice a newer spin: it compares this count with the one its own
    // sequence began with.
    ++openedSpins;
    isBusy = true;
}

void SlotBaseGame::clearLastSpin()
{
    outcome = nullptr;
    clearOutcome();
    callAfter(ZERO_WINNINGS_DELAY, {this, &SlotBaseGame::zeroWinningsDisplay});
}

void SlotBaseGame::slotOutcomeEventCallback(Shared<JSON> data)
{
    // Storing comes first, since it may switch to the reel set that the reply names, and the
    // engine should get its outcome after that switch.
    takeOutcomeReply(std::move(data));
    setEngineOutcome(outcome);
}

void SlotBaseGame::takeOutcomeReply(Shared<JSON> data)
{
    pendingWager = 0;
    // Exchanging with an empty string makes the canned text serve a single reply; the next one is
    // the server's again.
    if (!debugReelMessageTextFile.empty())
        data = readCannedReply(std::exchange(debugReelMessageTextFile, {}));
    if (Data::debugMode)
        DevGUIMenuInGameOnly::slotOutcomeString = data->toString();
    setOutcome(data);
}

void SlotBaseGame::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    ReelGame::setOutcome(nextOutcome);
    // A wager of 0 counts as not given. A mismatch is logged and the spin goes on with the
    // server's outcome.
    if (const int64_t wager = outcome->getWager(); wager != 0 && wager != currentWager)
        logError(
            formatText("Wager amount desync detected! The old wager detected was {0} against the bet amount of {1}",
                wager, currentWager));
    // Switching just on a real change spares a needless reset of the reels' set and of the panel's
    // message.
    if (const std::string reelSet = outcome->getReelSet(); !reelSet.empty() && reelSet != currentReelSetName)
        setReelSet(reelSet);
}

void SlotBaseGame::setEngineOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    engine->setOutcome(nextOutcome);
}

void SlotBaseGame::handleSetReelSet(const std::string& reelSetKey)
{
    ReelGame::handleSetReelSet(reelSetKey);
    resetSlotMessage();
}

int64_t SlotBaseGame::multiplier() const
{
    return SlotsWagerSets::getMultiplierForGameWagerSetValue(currentGameKey(), currentWager);
}

void SlotBaseGame::setMultiplier(int64_t value)
{
    ReelGame::setMultiplier(value);
    resetSlotMessage();
}

void SlotBaseGame::setMessageText(const std::string& message)
{
    if (SpinPanel::instance())
        SpinPanel::instance()->setMessageText(message);
}

void SlotBaseGame::resetSlotMessage()
{
    // Callers such as setMultiplier may run before the engine has reel data; there is no bet
    // message to show then.
    if (!engine->reelSetData())
        return;
    if (!GameState::game()) {
        logInfo("Game state is null.");
        return;
    }
    const std::string key = currentGameKey();
    setMessageText(Localize::text("total_high_limit_bet_{0}_{1}",
        CreditsEconomy::convertCredits(SlotsWagerSets::getMinGameWagerSetValue(key)),
        CommonText::formatNumber(SlotsWagerSets::getRelativeMultiplierForGame(key, currentWager))));
}

void SlotBaseGame::setWinningsDisplay(int64_t amount)
{
    // The panel and a running big win effect get the same amount, which keeps the two counters in
    // step.
    SpinPanel::instance()->winningsAmountLabel->setText(CreditsEconomy::convertCredits(amount));
    if (bigWinEffect)
        bigWinEffect->setAmount(amount);
}

void SlotBaseGame::resetSpinPanelWaysToWin()
{
    if (currentReelSetName.empty())
        logError("slotStartedEventCallback hasn't been called yet, or the reelSetName was somehow null");
    else
        setSpinPanelWaysToWin(currentReelSetName);
}

void SlotBaseGame::update()
{
    ReelGame::update();
    if (engine) {
        engine->frameUpdate();
        pollTesterKeys();
        // During a bonus game or special win the idle timer and the master volume are left as they
        // are.
        if (!BonusGameManager::isBonusGameActive() && !isSpecialWinActive)
            fadeSoundWhenIdle();
    }
    if (_autoSpinReminder)
        resumeAutospin();
}

void SlotBaseGame::fadeSoundWhenIdle()
{
    // A busy game keeps moving the timer up to now, so the five seconds count from the end of the
    // last activity.
    if (isBusy)
        idleTimer = Time::gameTime();
    isGoingIdle = Time::gameTime() - idleTimer > SECONDS_TO_GO_IDLE;

    float& volume = Sounds::instance().masterVolume;
    // From full volume the fade takes about 330 frames to reach 0.01 and then drops to 0. The way
    // back up takes about 67 frames, unless wakeBySpin asks for full volume at once; reading that
    // flag also clears it.
    if (isGoingIdle)
        volume = volume > SILENT_VOLUME ? volume - IDLE_FADE_OUT : 0;
    else if (std::exchange(wakeBySpin, false))
        volume = 1;
    else
        volume = std::min(volume + IDLE_FADE_IN, 1.0f);
}

void SlotBaseGame::resumeAutospin()
{
    if (!Glb::isNothingHappening() || engine->animationCount != 0 || hasReevaluationSpinsRemaining())
        return;
    // Cleared before the start, because startNextAutospin may set it again if the game is still
    // occupied; clearing it afterwards would lose that request. The run may also have been stopped
    // during the wait, in which case the sequence ends here.
    _autoSpinReminder = false;
    if (hasAutoSpinsRemaining())
        startNextAutospin();
    else
        endSpinAndEnableButtons();
}

} // namespace casino
