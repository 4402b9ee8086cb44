/*
 * Plays a cascade spin from the moment its reels stop to its last payout. The stopped reels drop
 * their symbols, doReelsStopped follows, and tumbleAfterRollup, handed to the outcome display
 * controller at creation, then clears winners, sets the next outcome, drops new symbols and
 * evaluates them, step by step. prespin raises needsToSetRootOutcome, so the first outcome of a
 * spin becomes the root and the later ones its children. isBigWinShown is raised by the big-win
 * notification and lowered when the effect or the cascade ends. A bonus game pauses the tumble and
 * resumes it afterwards.
 */
#include "slots/games/cascade/TumbleSlotBaseGame.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "core/json/JSON.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector.h"
#include "platform/render/Camera.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/SlotModule.h"

namespace casino {

REGISTER_COMPONENT(TumbleSlotBaseGame, SlotBaseGame);

void TumbleSlotBaseGame::describe(Description<TumbleSlotBaseGame>& type)
{
    describeCascade(type);
    type.field("paylineCamera", &TumbleSlotBaseGame::paylineCamera)
        .field("disableStopButtonOnPreSpin", &TumbleSlotBaseGame::disableStopButtonOnPreSpin)
        .field("shouldTumblePlayAnticipation", &TumbleSlotBaseGame::shouldTumblePlayAnticipation)
        .field("isBigWinWaitAtEndForSound", &TumbleSlotBaseGame::isBigWinWaitAtEndForSound)
        .field("BIG_WIN_WAIT_AT_END", &TumbleSlotBaseGame::BIG_WIN_WAIT_AT_END)
        .field("BIG_WIN_ROLLUP_TIME", &TumbleSlotBaseGame::BIG_WIN_ROLLUP_TIME)
        .field("playRollupSoundsWithBigWinAnimation", &TumbleSlotBaseGame::playRollupSoundsWithBigWinAnimation)
        .field("BONUS_SYMBOL_ANIMATE_SOUND_DELAY", &TumbleSlotBaseGame::BONUS_SYMBOL_ANIMATE_SOUND_DELAY)
        .field("doEngineBonusFx", &TumbleSlotBaseGame::doEngineBonusFx)
        .field("doBigWinScaling", &TumbleSlotBaseGame::doBigWinScaling)
        .field("clearHelperStructsOnPreSpin", &TumbleSlotBaseGame::clearHelperStructsOnPreSpin)
        .field("TRANSITION_WAIT_TIME_1", &TumbleSlotBaseGame::TRANSITION_WAIT_TIME_1)
        .field("TRANSITION_WAIT_TIME_2", &TumbleSlotBaseGame::TRANSITION_WAIT_TIME_2);
}

void TumbleSlotBaseGame::slotStartedEventCallback(Shared<JSON> data)
{
    SlotBaseGame::slotStartedEventCallback(data);
    // The camera follows the background's vertical spacing: a local y of 10 with a modifier of 0.8
    // becomes 8. Without a camera or a background the position stays as authored.
    if (paylineCamera && reelGameBackground) {
        Vec3 position = paylineCamera->transform()->localPosition();
        position.y *= reelGameBackground->getVerticalSpacingModifier();
        paylineCamera->transform()->setLocalPosition(position);
    }
    // plopSymbols(true) undoes both this and the disabled buttons, once the first symbols have
    // dropped.
    setIsGameBusy(true);
    Overlay::instance()->setButtons(false);
    // The board's first fill holds the buttons, but no reel turns: STOP has nothing to stop.
    disableStopButtonOutsideAutospin();
    StartCoroutine(plopSymbols(true));
}

Routine TumbleSlotBaseGame::prespin()
{
    // Raised before the spin's outcome can arrive, so that the next setOutcome takes it as the
    // root and not as a child of the last spin's root.
    needsToSetRootOutcome = true;
    co_yield StartCoroutine(SlotBaseGame::prespin());
    // The fade is waited for, since destroying the symbols first would leave nothing to fade.
    co_yield StartCoroutine(fadeLastSpin());
    destroySymbols();
    if (disableStopButtonOnPreSpin)
        disableStopButtonOutsideAutospin();
    if (clearHelperStructsOnPreSpin)
        clearOutHelperDataStructures();
}

void TumbleSlotBaseGame::startSpinSkipExtra()
{
    showSymbolCamera(false);
    validateSpin(false, false, SlotReel::ESpinDirection::Down);
}

Routine TumbleSlotBaseGame::removeSymbolsAndSpin()
{
    // The removals are started without being waited for, so the symbols go together. The spin
    // starts a frame later, whether or not they have finished.
    for (const Shared<SlotSymbol>& symbol : liveSymbols())
        StartCoroutine(removeASymbol(symbol, false));
    clearOutHelperDataStructures();
    co_yield nextFrame;
    bonusHits = 1;
    startSpinSkipExtra();
    disableStopButtonOutsideAutospin();
}

void TumbleSlotBaseGame::reelsStoppedCallback()
{
    // The bonus is created before the symbols drop, the same order that tumbleAfterRollup keeps
    // for its steps.
    if (outcome->isBonus())
        createBonus();
    StartCoroutine(plopSymbols(false));
}

// Serves both the spin's own outcome and each step of its cascade. In a spin with two steps it
// runs three times: the first outcome becomes the root, and the second and third both get that
// root as parent, not one another.
void TumbleSlotBaseGame::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    bonusHits = 1;
    outcome = nextOutcome;
    outcome->printOutcome();
    outcome->processBonus();
    // The exchange reads the flag and lowers it at once, so just one outcome after each prespin
    // can become the root.
    if (std::exchange(needsToSetRootOutcome, false))
        rootOutcome = outcome;
    else
        outcome->setParentOutcome(rootOutcome);
    // An outcome that names no reel set, or names the current one, leaves the reels as they are.
    if (const std::string reelSet = outcome->getReelSet(); !reelSet.empty() && reelSet != currentReelSetName)
        setReelSet(reelSet);
    mutationManager->setMutationsFromOutcome(outcome->getJsonObject());
}

void TumbleSlotBaseGame::startNextAutospin()
{
    bonusHits = 1;
    SlotBaseGame::startNextAutospin();
}

/// A bonus won under the big win plays while the cascade waits, and its own spins must not wait for the big win.
bool TumbleSlotBaseGame::isBigWinAnimating() const
{
    return isBigWinShown && !BonusGameManager::isBonusGameActive();
}

// Must be matched by doSpecialOnBonusGameEnd, which resumes the tumble paused here.
void TumbleSlotBaseGame::doSpecialOnBonusGameStart()
{
    outcomeDisplayController->pauseTumble();
}

void TumbleSlotBaseGame::doSpecialOnBonusGameEnd()
{
    playBgMusic();
    // Machines that took their symbols off the screen put them back here, before the tumble
    // resumes and works on the board again.
    returnSymbolsAfterBonusGame();
    outcomeDisplayController->resumeTumble();
    for (int reel = 0; reel < visibleSymbolClone.count(); ++reel) {
        for (const Shared<SlotSymbol>& symbol : visibleSymbolClone[reel]) {
            if (symbol && symbol->animator())
                symbol->animator()->stopAnimation(true);
        }
    }
}

// Can run several times in one cascade. The first call creates the effect and starts the sounds,
// and later ones only enlarge what is there. The amount passed in is ignored: the effect counts
// payoutCarriedOver.
void TumbleSlotBaseGame::onBigWinNotification(int64_t)
{
    Overlay::instance()->setButtons(false);
    showJackpotPanel(false);
    if (!bigWin)
        logWarning("no big win set for " + GameState::gameKey());
    setIsGameBusy(true);

    if (bigWin && !bigWinSceneObject) {
        bigWinSceneObject = instantiate(bigWin, transform());
        bigWinSceneObject->transform()->setPosition(bigWin->transform()->position());
        bigWinSceneObject->transform()->setRotation(transform()->rotation());
        bigWinSceneObject->setActive(true);
        // The effect counts with the rollup. A cascade ends it itself before the rollup ends; a spin without steps
        // lets the effect run out as on any machine.
        bigWinEffect = bigWinSceneObject->component<BigWinEffect>();
        if (bigWinEffect) {
            // An effect that runs out by itself reports through this callback, which is how
            // isBigWinShown is lowered when no cascade does it.
            bigWinEffect->bigWinEndCallback = {this, &TumbleSlotBaseGame::bigWinEffectEnded};
            bigWinEffect->payout = payoutCarriedOver;
        }
    } else if (bigWin && doBigWinScaling) {
        // Growth starts from the present scale, so it compounds: from 1, the second notification
        // aims at 1.2 and the third, after that tween has ended, at 1.44.
        const Vec3 grown = bigWinSceneObject->transform()->localScale() * BIG_WIN_GROWTH;
        Tween::scaleTo(bigWinSceneObject, grown, {.time = 1, .ease = Ease::Linear});
    }

    // This test and the next read isBigWinShown before it is raised at the end. Raising it earlier
    // would silence both sounds.
    if (const std::string sweetener = Audio::soundMap("bigwin_vo_sweetener"); !sweetener.empty() && !isBigWinShown)
        Audio::play(sweetener, 1, 0, BIG_WIN_VO_DELAY);
    if (playRollupSoundsWithBigWinAnimation && !isBigWinShown && !Audio::muteSound()) {
        Audio::play(Audio::soundMap("rollup_bigwin_loop"));
        // waitForBigWinLoopBeat measures from this moment to find the loop's next beat.
        bigWinLoopBeatStartTimestamp = Time::realTime();
    }
    isBigWinShown = true;
}

void TumbleSlotBaseGame::bigWinEffectEnded(int64_t payout)
{
    // Lowered before the callback, so that whatever the callback starts no longer finds a big win
    // animating.
    isBigWinShown = false;
    bigWinEndCallback(payout);
}

// tumbleAfterRollup calls this with or without a big win. When no effect was created, it just
// lowers the flag.
void TumbleSlotBaseGame::handleBigWinEnd()
{
    if (bigWinSceneObject) {
        endBigWinEffect(payoutCarriedOver);
        showJackpotPanel(true);
    }
    isBigWinShown = false;
}

void TumbleSlotBaseGame::showJackpotPanel(bool isShown) const
{
    const auto panel = SpinPanel::instance();
    const auto overlay = Overlay::instance();
    // The jackpot panel is touched only while the spin panel shows a special win overlay.
    // Otherwise, or when one of the objects is missing, nothing happens.
    if (!panel || !panel->isShowingSpecialWinOverlay() || !overlay || !overlay->jackpotMystery)
        return;
    if (isShown)
        overlay->jackpotMystery->show();
    else
        overlay->jackpotMystery->hide();
}

Routine TumbleSlotBaseGame::playBonusAcquiredEffects()
{
    // The engine's effects replace this class's sound and animations altogether; the two are not
    // combined.
    if (doEngineBonusFx) {
        co_yield StartCoroutine(SlotBaseGame::playBonusAcquiredEffects());
        co_return;
    }
    if (!outcome->isBonus())
        co_return;
    // The sound has its own delay and is not waited for, so the animations start at once beside
    // it. The outcome counts as played only after they end.
    Audio::play(Audio::soundMap(BONUS_SYMBOL_MAP_KEY), 1, 0, BONUS_SYMBOL_ANIMATE_SOUND_DELAY);
    co_yield StartCoroutine(animateAllBonusSymbols());
    isBonusOutcomePlayed = true;
}

Routine TumbleSlotBaseGame::animateAllBonusSymbols()
{
    co_yield StartCoroutine(animateBonusSymbolsOf(visibleSymbolClone));
}

// Works in two passes: the first waits until the animated bonus symbols are idle, and the second
// starts their outcome animations together. The grid is taken by value, so the coroutine does not
// depend on a caller's reference across its yields.
Routine TumbleSlotBaseGame::animateBonusSymbolsOf(SymbolGrid symbols)
{
    auto isAnimatedBonus = [](const Shared<SlotSymbol>& symbol) {
        return symbol && symbol->animator() && symbol->isBonusSymbol();
    };
    for (int reel = 0; reel < symbols.count(); ++reel) {
        for (int row = 0; row < symbols[reel].count(); ++row) {
            const Shared<SlotSymbol> symbol = symbols[reel][row];
            // The whole condition is tested again every frame, so a symbol that loses its animator
            // in the meantime ends the wait instead of being dereferenced.
            while (isAnimatedBonus(symbol) && symbol->animator()->isDoingSomething())
                co_yield nextFrame;
        }
    }

    // Stays at 2 seconds unless a symbol has an outcome look. Each look replaces the value, so the
    // last one found sets the wait: durations of 1.5 and then 3 give 3.
    float waitSeconds = BONUS_SYMBOLS_WAIT;
    for (int reel = 0; reel < symbols.count(); ++reel) {
        for (const Shared<SlotSymbol>& symbol : symbols[reel]) {
            if (!isAnimatedBonus(symbol))
                continue;
            // A symbol named "BN" looks for "BN_Outcome". Without such a look it keeps its own and
            // plays its outcome animation as it is.
            const Shared<SymbolInfo> outcomeLook = findSymbolInfo(symbol->name + "_Outcome", false);
            if (outcomeLook) {
                // The animator's position is saved and put back around the mutation, so the new
                // look appears exactly where the old one stood.
                const Vec3 position = symbol->animator()->transform()->localPosition();
                symbol->mutateTo(outcomeLook->name, {}, true, true, false);
                symbol->animator()->transform()->setLocalPosition(position);
                waitSeconds = outcomeLook->customAnimationDurationOverride;
            }
            symbol->animateOutcome();
        }
    }
    co_yield RuxoWaitForSeconds(waitSeconds);
}

Routine TumbleSlotBaseGame::clearSymbolsForBonusGame()
{
    // The yield makes this a coroutine that callers can wait for, though by default it removes
    // nothing.
    co_yield nextFrame;
}

// Only the amount being added is tested: a rollup from 500 to 700 is judged as 200. A big win
// takes BIG_WIN_ROLLUP_TIME if that is zero or more and music is on, else 1 second. So a setting
// of 4 gives 4 with music and 1 when muted, and the default of -1 gives 1.
float TumbleSlotBaseGame::getBaseRollUpTime(int64_t rollupStart, int64_t rollupEnd) const
{
    if (!isOverBigWinThreshold(rollupEnd - rollupStart))
        return BASE_ROLLUP_TIME;
    return !Audio::muteMusic() && BIG_WIN_ROLLUP_TIME >= 0 ? BIG_WIN_ROLLUP_TIME : USUAL_BIG_WIN_ROLLUP_TIME;
}

void TumbleSlotBaseGame::onCreate()
{
    TumbleGame::onCreate();
    // Set after the base class has run, so this coroutine replaces one that the base may have set.
    outcomeDisplayController->setTumbleOutcomeCoroutine({this, &TumbleSlotBaseGame::tumbleAfterRollup});
}

Routine TumbleSlotBaseGame::tumbleAfterRollup(List<Shared<JSON>> tumbleOutcomeJsonArray, int64_t basePayout,
    int64_t bonusPayout, RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate,
    int64_t rollupStart, int64_t rollupEnd)
{
    // Without steps nothing here runs, neither the rollup nor its finalizing.
    if (tumbleOutcomeJsonArray.empty())
        co_return;
    // The rollup stays silent when the big-win loop is to sound in its place; otherwise the two
    // would overlap.
    const bool playSound = !(playRollupSoundsWithBigWinAnimation && isOverBigWinThreshold(rollupEnd - rollupStart));
    // Started but not waited for here: the first step receives the running rollup through
    // clearWinners.
    const auto firstRollup = StartCoroutine(SlotUtils::rollup(
        rollupStart, rollupEnd, rollupDelegate, playSound, getBaseRollUpTime(rollupStart, rollupEnd)));
    currentlyTumbling = true;
    for (int step = 0; step < tumbleOutcomeJsonArray.count(); ++step) {
        // The order matters. The winners on the board belong to the outcome still in place, so
        // they go before setOutcome replaces it, and the new symbols must have landed before the
        // step is evaluated.
        co_yield StartCoroutine(clearWinners(firstRollup, step == 0));
        setOutcome(makeShared<SlotOutcome>(tumbleOutcomeJsonArray[step]));
        if (outcome->isBonus())
            createBonus();
        co_yield StartCoroutine(plopNewSymbols());
        co_yield StartCoroutine(evaluateStep(TIME_EXTRA_WAIT_ON_SPIN));
    }
    currentlyTumbling = false;

    const bool shouldBigWin = isOverBigWinThreshold(0);
    if (playRollupSoundsWithBigWinAnimation && isBigWinShown && !Audio::muteSound())
        co_yield StartCoroutine(waitForBigWinLoopBeat());
    float waitAtEnd = TIME_TO_WAIT_AT_END;
    // A negative BIG_WIN_WAIT_AT_END means the usual wait. With 3 and isBigWinWaitAtEndForSound
    // set, a big win waits 3 seconds with sound on and the usual time when muted.
    if (shouldBigWin && BIG_WIN_WAIT_AT_END >= 0 && !(isBigWinWaitAtEndForSound && Audio::muteSound()))
        waitAtEnd = BIG_WIN_WAIT_AT_END;
    co_yield RuxoWaitForSeconds(waitAtEnd);
    // Comes before finalizeRollup, which would otherwise still find the big win animating.
    handleBigWinEnd();
    co_yield StartCoroutine(outcomeDisplayController->finalizeRollup());
}

// With a beat of 2 seconds and 5 elapsed, two whole beats have played, 1 second of the third has
// gone, and 1 remains. Exactly on a beat, at 4, the answer is a full 2. The beat must not be zero.
float TumbleSlotBaseGame::secondsTillNextBeat(float timeSinceBigWinLoopStarted, float bigWinLoopBeat)
{
    const auto numberOfLoopBeatsPlayed = static_cast<int64_t>(timeSinceBigWinLoopStarted / bigWinLoopBeat);
    return bigWinLoopBeat - (timeSinceBigWinLoopStarted - bigWinLoopBeat * static_cast<float>(numberOfLoopBeatsPlayed));
}

Routine TumbleSlotBaseGame::waitForBigWinLoopBeat()
{
    // The loop ends on its next beat, so that the closing sting does not cut into a bar.
    const float bigWinLoopBeat = Audio::getBeat(Audio::soundMap("rollup_bigwin_loop"));
    // A sound without a beat skips the wait, which also keeps the division from meeting a zero.
    // The closing sound then plays at once.
    if (bigWinLoopBeat > 0) {
        const float timeSinceBigWinLoopStarted = Time::realTime() - bigWinLoopBeatStartTimestamp;
        const float timeTillNextBeat = secondsTillNextBeat(timeSinceBigWinLoopStarted, bigWinLoopBeat);
        co_yield RuxoWaitForSeconds(timeTillNextBeat);
    }
    Audio::play(Audio::soundMap("rollup_bigwin_end"));
}

Routine TumbleSlotBaseGame::plopSymbols(bool firstTime)
{
    co_yield StartCoroutine(dropAllSymbols());
    // The first fill has no spin to evaluate, so it only releases the game and its buttons. After
    // a spin, doReelsStopped takes over and is not waited for.
    if (firstTime) {
        setIsGameBusy(false);
        Overlay::instance()->setButtons(true);
    } else {
        StartCoroutine(doReelsStopped());
    }
}

List<std::string> TumbleSlotBaseGame::scatterWinningNames() const
{
    // A bonus outcome with sub-outcomes has its scatter names gathered from those; other outcomes
    // are asked directly.
    if (!outcome->isBonus() || !outcome->hasSubOutcomes())
        return outcomeDisplayController->getScatterWinSymbols(outcome);
    List<std::string> names;
    for (const auto& win : outcome->getSubOutcomes())
        names.append(outcomeDisplayController->getScatterWinSymbols(win));
    return names;
}

void TumbleSlotBaseGame::onSymbolDropped(const Shared<SlotSymbol>& symbol)
{
    if (shouldTumblePlayAnticipation && symbol->animator())
        symbol->animateAnticipation();
}

float TumbleSlotBaseGame::dropHeight() const
{
    // Scaled like the payline camera: a modifier of 0.5 halves the drop, and without a background
    // the full distance is used.
    return MAGIC_DISTANCE * (reelGameBackground ? reelGameBackground->getVerticalSpacingModifier() : 1);
}

} // namespace casino
