/*
 * Runs a slot game with two sets of reels, where dollar signs from the bottom reels fly up and
 * turn top reels wild. When a reel stops, the mutations loaded in setOutcome decide whether
 * dollars fly from it, and wildDollarsTriggered records which top reels are done. Once the reels
 * have stopped, the game waits for the flights, then pays or carries over the top line's win and
 * shows a jackpot before the base class handles the bottom wins. prespin clears the banners,
 * lights, payline and flags, so they do not carry into the next spin.
 */
#include "games/hi03/Hi03.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/data/PayTable.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/BigWinEffect.h"
#include "slots/display/SlotUtils.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/outlines/TopSlotPaylineScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/swipe/SwipeableReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "store/CreditsEconomy.h"

#include <algorithm>
#include <limits>

namespace casino {

REGISTER_COMPONENT(Hi03, DeprecatedMultiSlotBaseGame);

namespace {

constexpr float TOP_ROLLUP_TIME = 2.0f;
constexpr float BURST_AT_LANDING_WAIT = 0.6f;
constexpr float ANTICIPATION_STEP_WAIT = 0.75f;
constexpr float AFTER_LANDING_WAIT = 1.0f;
constexpr float TOP_LINE_FIRST_WAIT = 0.75f;
constexpr float TOP_LINE_SHOW_TIME = 2.0f;
constexpr float SLAMMED_INTRO_WAIT = 0.8f;
/// The win id of the top line's payline, which no line of the bottom reels uses.
constexpr int TOP_LINE_CLUSTER_INDEX = 666;
const char* const DOLLAR_SYMBOL = "SCW";
const char* const TOP_PAYOUT_REASON = "hi03 top payout";

void setShown(const Ref<SceneObject>& object, bool isShown)
{
    if (object)
        object->setActive(isShown);
}

// An index outside the list is ignored, so lists shorter than the number of top reels are
// accepted.
void setShown(const List<Ref<SceneObject>>& objects, int index, bool isShown)
{
    if (objects.hasIndex(index))
        setShown(objects[index], isShown);
}

bool isShowing(const Ref<SceneObject>& object)
{
    return object && object->isActiveSelf();
}

} // namespace

void Hi03::describe(Description<Hi03>& type)
{
    type.field("dollarSpinTemplate", &Hi03::dollarSpinTemplate)
        .field("topAnticipations", &Hi03::topAnticipations)
        .field("scatterBurst", &Hi03::scatterBurst)
        .field("wildBanners", &Hi03::wildBanners)
        .field("inactiveDollars", &Hi03::inactiveDollars)
        .field("activeDollars", &Hi03::activeDollars)
        .field("jackpotLabel", &Hi03::jackpotLabel)
        .field("jackpotAmountTxt", &Hi03::jackpotAmountTxt)
        .field("paylineTemplate", &Hi03::paylineTemplate)
        .field("meterCelebration", &Hi03::meterCelebration)
        .field("doBurstAtStart", &Hi03::doBurstAtStart)
        .field("meterAnimator", &Hi03::meterAnimator)
        .field("jackPotOutroAnimation", &Hi03::jackPotOutroAnimation)
        .field("jackPotIntroAnimation", &Hi03::jackPotIntroAnimation)
        .field("jackPotDeactivateAnimation", &Hi03::jackPotDeactivateAnimation)
        .field("playMeterCelebrationAfterJackpotAnimation", &Hi03::playMeterCelebrationAfterJackpotAnimation)
        .field("OUTRO_ANIMATION_DELAY", &Hi03::OUTRO_ANIMATION_DELAY)
        .field("OUTRO_ANIMATION_DURATION", &Hi03::OUTRO_ANIMATION_DURATION)
        .field("JACKPOT_SEQEUNCE_DURATION", &Hi03::JACKPOT_SEQEUNCE_DURATION)
        .field("topLineColor", &Hi03::topLineColor)
        .field("symbolHeightOverride", &Hi03::symbolHeightOverride)
        .field("topReelPayboxSize", &Hi03::topReelPayboxSize);
}

void Hi03::onCreate()
{
    DeprecatedMultiSlotBaseGame::onCreate();
    // The top win is added to the bottom wins' rollup, which then counts both from nothing.
    forceUseCarryOverPayout = true;
    isRollupFromZeroForCarryOverPayout = true;
    dollarSigns.clear();
    blueBurst.clear();
    // One hidden copy of the flying dollar and of the burst is made for each top reel, under the
    // same parent as its template. Separate copies let flights to different reels overlap. Without
    // a template the list stays empty, and flyDollar then finds no object at its index.
    for (int top = 0; top < TOP_REEL_COUNT; ++top) {
        if (dollarSpinTemplate) {
            dollarSigns.push_back(instantiate(dollarSpinTemplate, dollarSpinTemplate->transform()->parent()));
            dollarSigns.back()->setActive(false);
        }
        if (scatterBurst) {
            blueBurst.push_back(instantiate(scatterBurst, scatterBurst->transform()->parent()));
            blueBurst.back()->setActive(false);
        }
    }
    std::fill(isDoingDollarSignAnimOnReel.begin(), isDoingDollarSignAnimOnReel.end(), false);
}

// Bottom reels come before the top ones, so a dollar can land on a top reel that is still spinning
// and stop it early.
void Hi03::setReelStopOrder()
{
    stopOrder.clear();
    for (int reel = 0; reel < BOTTOM_REEL_COUNT; ++reel)
        stopOrder.push_back({{reel, 0, 0}});
    for (int reel = 0; reel < TOP_REEL_COUNT; ++reel)
        stopOrder.push_back({{reel, 0, TOP_LAYER}});
}

// Finds the jackpot's base credits in the pay table of the new reel set. With no line of three
// dollars, JACKPOT_AMOUNT keeps its former value.
void Hi03::handleSetReelSet(const std::string& reelSetKey)
{
    DeprecatedMultiSlotBaseGame::handleSetReelSet(reelSetKey);
    const Shared<PayTable> table = PayTable::find(foregroundReelPaytableName);
    if (!table)
        return;
    // The last three-dollar line of the table is the jackpot.
    for (const auto& [id, win] : table->lineWins) {
        if (win.symbolMatchCount == 3 && win.symbol == DOLLAR_SYMBOL)
            JACKPOT_AMOUNT = win.credits;
    }
    // The base wrote the labels before the amount was known, which would leave the meter at the old amount, or at
    // nothing on arrival, until the next bet change or spin.
    showJackpot();
}

void Hi03::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    for (const Ref<SceneObject>& banner : wildBanners)
        setShown(banner, false);
    DeprecatedMultiSlotBaseGame::setOutcome(nextOutcome);
    // The mutations have to be in place before the reels stop, as flyDollars looks them up at each
    // stop.
    mutationManager->setMutationsFromOutcome(nextOutcome->getJsonObject(), true);
}

void Hi03::setSpinPanelWaysToWin(const std::string& reelSetName)
{
    initialWaysLinesNumber = slotGameData->getWinLines(reelSetName);
    if (const auto panel = SpinPanel::instance())
        panel->setDualSideInfo(1, initialWaysLinesNumber, "line", "lines", showSideInfo);
}

void Hi03::resetSlotMessage()
{
    showJackpot();
    DeprecatedMultiSlotBaseGame::resetSlotMessage();
}

// The stored amount is a base value: 1,000 at a multiplier of 5 and a base wager multiplier of 2
// is passed on as 10,000 for convertCredits to turn into text.
void Hi03::showJackpot()
{
    const std::string jackpot =
        CreditsEconomy::convertCredits(JACKPOT_AMOUNT * multiplier() * GameState::baseWagerMultiplier());
    if (jackpotLabel)
        jackpotLabel->setText(jackpot);
    if (jackpotAmountTxt)
        jackpotAmountTxt->setText(jackpot);
}

// A top reel is read as a single symbol, the first visible one; null comes back when the reel is
// missing or shows nothing.
Shared<SlotSymbol> Hi03::topSymbol(int topReel)
{
    const Shared<SlotReel> reel = engine->getSlotReelAt(topReel, -1, TOP_LAYER);
    if (!reel || reel->visibleSymbols.empty())
        return nullptr;
    return reel->visibleSymbols.front();
}

void Hi03::setTopSymbolShown(int topReel, bool isShown)
{
    if (const Shared<SlotSymbol> symbol = topSymbol(topReel); symbol && symbol->sceneObject())
        symbol->sceneObject()->setActive(isShown);
}

Routine Hi03::prespin()
{
    // Zeroed afterwards, so a given height is applied once, at the first spin; a root without a
    // swipe component is passed over.
    if (symbolHeightOverride > 0) {
        for (int top = 0; top < TOP_REEL_COUNT; ++top) {
            const Ref<SceneObject> root = getReelRootAtLayer(top, TOP_LAYER);
            if (!root)
                continue;
            if (const Ref<SwipeableReel> swipe = root->component<SwipeableReel>(); swipe && swipe->myReel)
                swipe->myReel->symbolHeight = symbolHeightOverride;
        }
        symbolHeightOverride = 0;
    }
    // In this mode playOutroAnimation brings the celebration up, and it stays until the next spin
    // takes it down here.
    if (playMeterCelebrationAfterJackpotAnimation)
        setShown(meterCelebration, false);

    co_yield StartCoroutine(DeprecatedMultiSlotBaseGame::prespin());

    Audio::play(SPIN_START_SOUND);
    backgroundHum = Audio::play(SPINNING_SOUND, 1, 0, 0, std::numeric_limits<float>::infinity());

    // Top symbols may still be hidden under the banners of the last spin, so they are brought back
    // as the banners go.
    for (int top = 0; top < TOP_REEL_COUNT; ++top)
        setTopSymbolShown(top, true);
    for (const Ref<SceneObject>& banner : wildBanners)
        setShown(banner, false);
    resetDollarLightIndicators();
    hideAllBlueBursts();

    if (instancedPayline) {
        // Without its payline the top line's cycle ends.
        payline = nullptr;
        destroy(instancedPayline);
        instancedPayline = nullptr;
    }
    // A flag left true would make handleSpecificReelStop skip a new dollar on that reel, and it
    // would count towards anticipation.
    std::fill(wildDollarsTriggered.begin(), wildDollarsTriggered.end(), false);
}

// Handles a stop in either set. On a top reel, a dollar that landed by itself gets the banner and
// light that a flown one gets from flyDollar; on a bottom reel, flyDollars starts the flights. The
// routine does not end until those flights have.
Routine Hi03::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    if (stoppedReel->layer == TOP_LAYER) {
        // reelID counts from 1 and the lists here from 0: reel 3 has index 2.
        const int top = stoppedReel->reelID - 1;
        if (wildDollarsTriggered.hasIndex(top) && !wildDollarsTriggered[top]) {
            for (const Shared<SlotSymbol>& symbol : stoppedReel->visibleSymbols) {
                if (symbol->name != DOLLAR_SYMBOL)
                    continue;
                setShown(wildBanners, top, true);
                wildDollarsTriggered[top] = true;
                StartCoroutine(lightDollarSignIndicator(top));
                if (shouldAnticipationTrigger())
                    switchOnAnticipations();
            }
        }
        if (wildDollarsTriggered.hasIndex(top) && wildDollarsTriggered[top])
            setTopSymbolShown(top, false);
        if (isAnticipationVFXShowing())
            hideAllAnticipationVFX();
    }
    co_yield StartCoroutine(flyDollars(stoppedReel));
}

void Hi03::switchOnAnticipations()
{
    for (int top = 0; top < TOP_REEL_COUNT; ++top) {
        if (wildDollarsTriggered[top])
            continue;
        setShown(topAnticipations, top, true);
        anticipationSound = Audio::play(ANTICIPATION_FANFARE_SOUND);
    }
}

Routine Hi03::flyDollars(Shared<SlotReel> stoppedReel)
{
    if (mutationManager->mutations.empty())
        co_return;
    const bool wasBusy = isGameBusy();
    setIsGameBusy(true);
    const List<Shared<StandardMutation>> mutations = mutationManager->standardMutations();
    for (int index = 0; index < mutations.count(); ++index) {
        const Shared<StandardMutation> mutation = mutations[index];
        if (mutation->fromMutations.empty() || mutation->toMutations.empty())
            continue;
        for (int entry = 0; entry < mutation->fromMutations.count(); ++entry) {
            const ReelToReelMutation from = mutation->fromMutations[entry];
            // from.reel counts from 0 and reelID from 1, so from.reel 4 belongs to reelID 5. The
            // layer test keeps a top reel with the same ID from matching, and an entry without a
            // partner in toMutations is passed over.
            if (from.reel + 1 != stoppedReel->reelID || stoppedReel->layer != 0
                || !mutation->toMutations.hasIndex(entry))
                continue;
            // Waiting here makes several dollars from one reel fly one after another.
            co_yield StartCoroutine(
                flyDollar(stoppedReel, from.reel, from.position, mutation->toMutations[entry].reel));
        }
    }
    setIsGameBusy(wasBusy);
}

// Carries one dollar from a bottom reel to a top reel, then marks that reel wild. Effects that are
// unset are skipped, but the flag is set all the same, so the count of wild reels does not depend
// on the flying object.
Routine Hi03::flyDollar(Shared<SlotReel> stoppedReel, int fromReel, int fromPosition, int toReel)
{
    const int top = topIndexForBottomReel(stoppedReel->reelID);
    // Holds back reelStoppedCallbackCoroutine until the end of this method clears it; an exit in
    // between that left it set would keep the spin from ending.
    isDoingDollarSignAnimOnReel[stoppedReel->reelID - 1] = true;
    Audio::play(Audio::soundMap(BONUS_SYMBOL_FANFARE_SOUND_PREFIX + std::to_string(top + 1)));

    const Ref<SceneObject> burst = blueBurst.hasIndex(top) ? blueBurst[top] : nullptr;
    if (doBurstAtStart && burst) {
        const Shared<SlotReel> from = engine->getSlotReelAt(fromReel, -1, 0);
        const List<Shared<SlotSymbol>> cells = from ? from->visibleSymbolsBottomUp() : List<Shared<SlotSymbol>>();
        // fromPosition counts cells from the bottom, which is why the list is taken bottom up.
        if (cells.hasIndex(fromPosition) && cells[fromPosition]->transform())
            burst->transform()->setPosition(cells[fromPosition]->transform()->position());
        burst->setActive(true);
    }

    const Ref<SceneObject> dollar = dollarSigns.hasIndex(top) ? dollarSigns[top] : nullptr;
    const Ref<SceneObject> bottomRoot = getReelRootAtLayer(fromReel, 0);
    const Ref<SceneObject> topRoot = getReelRootAtLayer(toReel, TOP_LAYER);
    Vec3 target = topRoot ? topRoot->transform()->position() : Vec3{};
    target.z = 0;
    if (dollar && bottomRoot) {
        // Placed relative to the bottom reel's root: position 2 with a spacing of 1.5 starts 3
        // units up.
        dollar->transform()->setParent(bottomRoot->transform());
        dollar->transform()->setLocalPosition({0,
            static_cast<float>(fromPosition) * getSymbolVerticalSpacingAt(stoppedReel->reelID, stoppedReel->layer), 0});
        dollar->setActive(true);
        co_yield RuxoTweenYieldInstruction(
            Tween::moveTo(dollar, target, {.time = DOLLAR_SIGN_FLY_UP_TIME, .ease = Ease::InOutBack}));
    }

    if (top <= 2)
        Audio::play(Audio::soundMap(JACKPOT_SYMBOL_LAND_SOUND_PREFIX + std::to_string(top + 1)));
    if (!doBurstAtStart && burst) {
        burst->transform()->setPosition(target);
        burst->setActive(true);
        co_yield RuxoWaitForSeconds(BURST_AT_LANDING_WAIT);
    }

    setShown(dollar, false);
    // The last top reel only ever hides its symbol under the banner; the others stop at once unless slammed.
    if (top == 2 || engine->isSlamStopPressed) {
        setTopSymbolShown(top, false);
    } else if (const Shared<SlotReel> topReel = engine->getSlotReelAt(top, -1, TOP_LAYER)) {
        topReel->stopReelSpin(-1);
    }

    // The banner goes by the mutation's toReel, while the flag, light and symbol go by top, so the
    // two have to name the same reel.
    setShown(wildBanners, toReel, true);
    wildDollarsTriggered[top] = true;
    StartCoroutine(lightDollarSignIndicator(top));

    // The flag is set above, so this dollar is in the count. With reels 0 and 1 done, reel 2
    // lights up after 0.75 seconds.
    if (shouldAnticipationTrigger()) {
        for (int other = 0; other < TOP_REEL_COUNT; ++other) {
            if (wildDollarsTriggered[other])
                continue;
            co_yield RuxoWaitForSeconds(ANTICIPATION_STEP_WAIT);
            setShown(topAnticipations, other, true);
            anticipationSound = Audio::play(ANTICIPATION_FANFARE_SOUND);
        }
    }
    // This reel's entry in isDoingDollarSignAnimOnReel stays true through the wait, so the end of
    // the spin comes at least a second after the landing.
    co_yield RuxoWaitForSeconds(AFTER_LANDING_WAIT);

    setShown(burst, false);
    isDoingDollarSignAnimOnReel[stoppedReel->reelID - 1] = false;
}

// Bottom reels 3 and 5 feed top reels 1 and 2; reel 1, like any other ID, feeds top reel 0. The
// result is thus always 0, 1 or 2.
int Hi03::topIndexForBottomReel(int reelID)
{
    switch (reelID) {
    case 3:
        return 1;
    case 5:
        return 2;
    default:
        return 0;
    }
}

// True with exactly two top reels wild: one is too few, and three leave nothing to wait for. A
// slammed spin gets no anticipation, and one already showing is not started again.
bool Hi03::shouldAnticipationTrigger() const
{
    return getNumTriggeredDollarSigns() == 2 && !isAnticipationVFXShowing() && !engine->isSlamStopPressed;
}

void Hi03::hideAllAnticipationVFX()
{
    for (const Ref<SceneObject>& anticipation : topAnticipations)
        setShown(anticipation, false);
}

void Hi03::resetDollarLightIndicators()
{
    for (const Ref<SceneObject>& dollar : activeDollars)
        setShown(dollar, false);
    for (const Ref<SceneObject>& dollar : inactiveDollars)
        setShown(dollar, true);
}

// Swaps the unlit dollar for the lit one without waiting; the index is checked against
// activeDollars here and against inactiveDollars in setShown.
Routine Hi03::lightDollarSignIndicator(int dollarLightIndex)
{
    if (dollarLightIndex >= 0 && dollarLightIndex < activeDollars.count()) {
        setShown(activeDollars[dollarLightIndex], true);
        setShown(inactiveDollars, dollarLightIndex, false);
    }
    co_return;
}

bool Hi03::isAnticipationVFXShowing() const
{
    return std::ranges::any_of(topAnticipations, isShowing);
}

bool Hi03::isWaitingForDollarAnimations() const
{
    return std::ranges::any_of(isDoingDollarSignAnimOnReel, std::identity());
}

int Hi03::getNumTriggeredDollarSigns() const
{
    return static_cast<int>(std::ranges::count(wildDollarsTriggered, true));
}

void Hi03::hideAllBlueBursts()
{
    for (const Ref<SceneObject>& burst : blueBurst)
        setShown(burst, false);
}

void Hi03::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelStoppedCallbackCoroutine());
}

Routine Hi03::reelStoppedCallbackCoroutine()
{
    // Flights may still be marking wild reels and starting sounds when the reels report their
    // stop, so nothing is silenced or evaluated before they finish.
    while (isWaitingForDollarAnimations())
        co_yield nextFrame;
    Audio::stopSound(backgroundHum, 0);
    Audio::stopSound(anticipationSound, 0);
    anticipationSound = nullptr;
    hideAllAnticipationVFX();
    StartCoroutine(checkForTopReelsWin());
}

// Reads the first win under outcomes.1 of the first reevaluation. No value means that the top line
// did not win. A win without its own credits is looked up by win_id in the pay table named by
// pay_table.1, and yields 0 if the table or the line is not found. The credits returned do not yet
// carry the multipliers applied by checkForTopReelsWin.
std::optional<int64_t> Hi03::readTopLineWin() const
{
    const List<Shared<JSON>> reevaluations = outcome->getArrayReevaluations();
    if (reevaluations.empty())
        return std::nullopt;
    const Shared<JSON>& top = reevaluations.front();
    const List<Shared<JSON>> wins = top->getJsonArray("outcomes.1");
    if (wins.empty() || !wins.front())
        return std::nullopt;
    const Shared<JSON>& win = wins.front();
    if (win->hasKey("credits"))
        return win->getLong("credits");

    const int winId = win->getInt("win_id", -1);
    const std::string tableName = top->getString("pay_table.1", "");
    logWarning("WIN PAYTABLE: " + tableName);
    const Shared<PayTable> table = PayTable::find(tableName);
    if (!table)
        return 0;
    const PayTable::LineWin* lineWin = table->lineWins.find(winId);
    return lineWin ? lineWin->credits : 0;
}

// Settles the top line first and calls the base's callback last, on the path without a win too, so
// the spin's usual ending follows what is shown and paid here.
Routine Hi03::checkForTopReelsWin()
{
    if (const std::optional<int64_t> win = readTopLineWin()) {
        // Both sides are base credits, so the comparison uses the win before the multipliers are
        // applied.
        const bool isJackpot = *win == JACKPOT_AMOUNT;
        if (isJackpot)
            co_yield StartCoroutine(playJackpotIntroAnimation());

        numBottomPayouts = outcome->getSubOutcomes().count();
        // A win of 100 at a multiplier of 3 and a base wager multiplier of 2 comes to 600.
        const int64_t amount = *win * multiplier() * GameState::baseWagerMultiplier();
        if (numBottomPayouts > 0) {
            // Not added to the player's credits here: with the settings made in onCreate, it joins
            // the bottom wins' count.
            payoutCarriedOver = amount;
        } else {
            rollupRoutine = nullptr;
            SlotsPlayer::instance()->credits->add(amount, TOP_PAYOUT_REASON, false);
            // The spin's own count sees no win of the top line when the bottom reels won nothing, so this count
            // makes the big-win check itself.
            if (isOverBigWinThreshold(amount))
                onBigWinNotification(amount);
            rollupRoutine = StartCoroutine(SlotUtils::rollup(0, amount, RollupDelegate{this, &Hi03::onPayoutRollup},
                true, TOP_ROLLUP_TIME, true, true, {}, {}, true));
        }

        if (paylineTemplate) {
            instancedPayline = instantiate(paylineTemplate, paylineTemplate->transform()->parent());
            instancedPayline->setActive(true);
            payline = instancedPayline->component<TopSlotPaylineScript>();
            if (payline) {
                // One box on each of the three reels, at position 1.
                const OrderedMap<int, List<int>> boxes{{0, {1}}, {1, {1}}, {2, {1}}};
                payline->init(
                    boxes, topLineColor, Ref<ReelGame>(this), TOP_LINE_CLUSTER_INDEX, topReelPayboxSize, TOP_LAYER);
                StartCoroutine(cycleTopLineWin());
            }
        }

        if (isJackpot)
            StartCoroutine(playOutroAnimation());

        if (numBottomPayouts > 0) {
            // The wait gives the jackpot's sequence its time; without a celebration the bottom
            // wins follow at once, with the top payline still cycling.
            if (isShowing(meterCelebration) || (playMeterCelebrationAfterJackpotAnimation && isJackpot)) {
                co_yield RuxoWaitForSeconds(JACKPOT_SEQEUNCE_DURATION);
                if (payline)
                    StartCoroutine(payline->hide());
                if (!playMeterCelebrationAfterJackpotAnimation)
                    setShown(meterCelebration, false);
            }
        } else {
            co_yield StartCoroutine(waitForTopReelsRollup());
        }
    }
    DeprecatedMultiSlotBaseGame::reelsStoppedCallback();
}

// Used when the bottom reels won nothing. The count has to finish before the big win is ended and
// the celebration hidden.
Routine Hi03::waitForTopReelsRollup()
{
    if (rollupRoutine)
        co_yield rollupRoutine;
    // A big win that the top line's own count showed ends with that count, as the spin's would with its own.
    if (bigWinEffect)
        co_yield StartCoroutine(bigWinEffect->endBigWin());
    if (!playMeterCelebrationAfterJackpotAnimation)
        setShown(meterCelebration, false);
}

// Repeats the top line's show until prespin sets payline to null, so the loop tests it again after
// its waits.
Routine Hi03::cycleTopLineWin()
{
    co_yield RuxoWaitForSeconds(TOP_LINE_FIRST_WAIT);
    if (payline)
        StartCoroutine(payline->hideLineOnly());
    while (payline) {
        for (int top = 0; top < TOP_REEL_COUNT; ++top) {
            if (const Shared<SlotSymbol> symbol = topSymbol(top))
                symbol->animateOutcome();
            // Showing the banner again starts its animation over.
            if (wildBanners.hasIndex(top) && isShowing(wildBanners[top])) {
                wildBanners[top]->setActive(false);
                wildBanners[top]->setActive(true);
            }
        }
        co_yield StartCoroutine(payline->show(TOP_LINE_SHOW_TIME, 0));
        // With 3 bottom payouts the pause is 2 x 3 = 6 seconds; with none the product is 0, and
        // max keeps it at 2.
        co_yield RuxoWaitForSeconds(std::max(TOP_LINE_SHOW_TIME, TOP_LINE_SHOW_TIME * numBottomPayouts));
    }
}

// checkForTopReelsWin waits for this, so the intro has been started before the win is counted.
// After a slam stop the meter's animation is held back by 0.8 seconds.
Routine Hi03::playJackpotIntroAnimation()
{
    Audio::play(JACKPOT_ANIM_SOUND);
    if (!playMeterCelebrationAfterJackpotAnimation)
        setShown(meterCelebration, true);
    if (meterAnimator) {
        if (engine->isSlamStopPressed)
            co_yield RuxoWaitForSeconds(SLAMMED_INTRO_WAIT);
        if (meterAnimator)
            meterAnimator->play(jackPotIntroAnimation);
    }
    co_yield nextFrame;
}

// Runs beside the payout, as its caller does not wait for it. The animator is tested again after
// the delay because it may be gone by then.
Routine Hi03::playOutroAnimation()
{
    if (meterAnimator) {
        co_yield RuxoWaitForSeconds(OUTRO_ANIMATION_DELAY);
        if (meterAnimator)
            meterAnimator->play(jackPotOutroAnimation);
        co_yield RuxoWaitForSeconds(OUTRO_ANIMATION_DURATION);
    }
    if (playMeterCelebrationAfterJackpotAnimation)
        setShown(meterCelebration, true);
    co_yield nextFrame;
}

} // namespace casino
