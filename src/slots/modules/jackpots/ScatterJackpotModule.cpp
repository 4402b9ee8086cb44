/*
 * Plays the jackpot tiers through a spin, led by the engine's count of progressives hit. The first
 * game start writes the tier amounts from the pay table. While reels land, numberOfProgressivesHit
 * picks the fanfare for a jackpot symbol, and once they have stopped the symbols animate and the
 * routine waits for their callbacks. If the count beats the threshold, the paylines hook sends the
 * tier's display to the centre and the after-paylines hook brings it home. Those two share
 * jackpotDoneMoving and winningJackpotStartingPosition, so the outward trip has to come first.
 */
#include "slots/modules/jackpots/ScatterJackpotModule.h"

#include "app/GameState.h"
#include "core/animation/CommonAnimation.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/PayTable.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ScatterJackpotModule, SlotModule);

namespace {

/// The jackpot layer of the reels' symbols while they play their win.
constexpr int JACKPOT_SYMBOL_LAYER = 25;
// A landing symbol matches when its name contains this text, while the win animation in
// executeOnReelsStoppedCallback asks for exactly this name.
constexpr const char* JACKPOT_SYMBOL = "JP";

} // namespace

void ScatterJackpotModule::describe(Description<ScatterJackpotModule>& type)
{
    using Module = ScatterJackpotModule;
    type.field("jackpotAnimators", &Module::jackpotAnimators)
        .field("celebrationObjects", &Module::celebrationObjects)
        .field("jpAmounts", &Module::jpAmounts)
        .field("jpLabels", &Module::jpLabels)
        .field("jackpotScaleAmount", &Module::jackpotScaleAmount)
        .field("isStaggeringAnticipationAnims", &Module::isStaggeringAnticipationAnims)
        .field("isStaggeringAnticipationsBottomUp", &Module::isStaggeringAnticipationsBottomUp)
        .field("shroudAnimator", &Module::shroudAnimator)
        .field("shroudInAnimationName", &Module::shroudInAnimationName)
        .field("shroudOutAnimationName", &Module::shroudOutAnimationName)
        .field("TIME_MOVE_JACKPOT", &Module::TIME_MOVE_JACKPOT)
        .field("JACKPOT_CENTER_POS", &Module::JACKPOT_CENTER_POS)
        .field("PROGRESSIVE_2_SOUND_DELAY", &Module::PROGRESSIVE_2_SOUND_DELAY)
        .field("PROGRESSIVE_3_SOUND_DELAY", &Module::PROGRESSIVE_3_SOUND_DELAY)
        .field("JACKPOT_ANIMATION_END_NAME", &Module::JACKPOT_ANIMATION_END_NAME)
        .field("JACKPOT_ANIMATION_PLAY_NAME", &Module::JACKPOT_ANIMATION_PLAY_NAME);
}

bool ScatterJackpotModule::isJackpotWon() const
{
    return reelGame->engine->progressivesHit > reelGame->engine->progressiveThreshold;
}

int ScatterJackpotModule::tierIndex() const
{
    // With a threshold of 2, three hits give 0 and five give 2. A count at or below the threshold
    // gives a negative index, which checkJackpotIndex turns away.
    return reelGame->engine->progressivesHit - reelGame->engine->progressiveThreshold - 1;
}

Routine ScatterJackpotModule::executeOnSlotGameStarted(Shared<JSON> reelSetDataJson)
{
    numberOfProgressivesHit = 0;
    // std::exchange clears the flag as it reads it, so later calls only restart the symbol count.
    if (std::exchange(firstSpin, false))
        fillTierLabels();
    return {};
}

void ScatterJackpotModule::fillTierLabels()
{
    if (const Shared<PayTable> payTable = PayTable::find(reelGame->engine->freeSpinsPaytableKey)) {
        List<int64_t> amounts;
        // Credits are widened to 64 bits before the multiplication, so that the product is worked
        // out in 64 bits too.
        for (const auto& [id, win] : payTable->scatterWins)
            amounts.push_back(static_cast<int64_t>(win.credits) * reelGame->multiplier());
        std::ranges::sort(amounts, std::greater<>());
        // With fewer amounts than labels no amount is written at all, though the tier names
        // further down still are.
        if (amounts.count() < jpAmounts.count()) {
            logError("Trying to set more jackpot values than are in the paytable.");
        } else {
            // The first label takes the smallest of the largest amounts, the last the largest.
            const int count = jpAmounts.count();
            // For amounts of 5000, 1000, 200 and 50 and three labels, index 0 reads amounts[2],
            // which is 200, index 1 reads 1000 and index 2 reads 5000; the 50 is not shown.
            for (int index = 0; index < count; ++index) {
                if (jpAmounts[index])
                    jpAmounts[index]->setText(CreditsEconomy::convertCredits(amounts[count - 1 - index]));
            }
        }
    } else {
        logError("Couldn't find paytable, can't set scatter jackpot amounts.");
    }
    // A tier is named by the hits it takes: with a threshold of 2 the label at index 0 is given 3,
    // in step with tierIndex.
    for (int index = 0; index < jpLabels.count(); ++index) {
        if (jpLabels[index])
            jpLabels[index]->setText(Localize::text(
                "any_{0}", CommonText::formatNumber(index + reelGame->engine->progressiveThreshold + 1)));
        else
            logWarning("Any label at " + std::to_string(index) + " isn't set");
    }
}

bool ScatterJackpotModule::needsToExecuteForSymbolAnticipation(const Shared<SlotSymbol>& symbol)
{
    return containsText(symbol->name, JACKPOT_SYMBOL);
}

void ScatterJackpotModule::executeForSymbolAnticipation(const Shared<SlotSymbol>& symbol)
{
    const Ref<SlotReel> reel = symbol->reel;
    // The direction of the walk decides which symbol of a stack is met first, and so both the
    // fanfare's number and its delay.
    List<Shared<SlotSymbol>> walk = reel->visibleSymbolsBottomUp();
    if (!isStaggeringAnticipationsBottomUp)
        std::ranges::reverse(walk);
    int metBefore = 0;
    for (const Shared<SlotSymbol>& met : walk) {
        if (!containsText(met->name, JACKPOT_SYMBOL))
            continue;
        // Every jackpot symbol met counts, so those below the landing one are counted again.
        ++numberOfProgressivesHit;
        if (met != symbol) {
            ++metBefore;
            continue;
        }
        // These games stop here with neither fanfare nor anticipation, but the count has already
        // been raised.
        if (containsText(GameState::gameKey(), "wow"))
            return;
        const std::string key = "jackpot_symbol_fanfare" + std::to_string(numberOfProgressivesHit);
        // A key that the sound map holds but that can't be mapped drops the animation along with
        // the sound. A key missing from the map isn't silenced, so the animation still starts.
        const bool isSilenced = Audio::isKeyInSoundMap(key) && !Audio::canSoundBeMapped(key);
        if (isSilenced)
            return;
        // The first jackpot symbol met on the reel sounds at once, the second after
        // PROGRESSIVE_2_SOUND_DELAY and the third after PROGRESSIVE_3_SOUND_DELAY; from the fourth
        // on the delay is 0 again.
        const float delay = metBefore == 2 ? PROGRESSIVE_3_SOUND_DELAY : metBefore == 1 ? PROGRESSIVE_2_SOUND_DELAY : 0;
        if (Audio::canSoundBeMapped(key))
            Audio::play(Audio::soundMap(key), 1, 0, delay);
        // Goes with onAnticipationAnimationDone, which is handed over as the end callback, so the
        // start is counted before the animation can finish.
        reel->incrementStartedAnticipationAnims();
        symbol->animateAnticipation(
            {reel, &SlotReel::onAnticipationAnimationDone}, isStaggeringAnticipationAnims ? delay : 0);
        return;
    }
}

bool ScatterJackpotModule::needsToExecuteOnReelsStoppedCallback()
{
    // Asking the question also restarts the fanfare numbers, whatever the answer, so the next spin
    // counts from 1 again.
    numberOfProgressivesHit = 0;
    return reelGame->engine->progressivesHit >= minNumberOfScatterWinsForJackpot;
}

Routine ScatterJackpotModule::executeOnReelsStoppedCallback()
{
    bool isAnimating = false;
    const auto reels = reelGame->engine->getReelArray();
    for (int index = 0; index < reels.count(); ++index) {
        for (const Shared<SlotSymbol>& symbol : reelGame->engine->getVisibleSymbolsAt(index)) {
            if (symbol->name != JACKPOT_SYMBOL || !symbol->animator())
                continue;
            isAnimating = true;
            // Raised before animateOutcome, so that a callback arriving at once still finds its
            // symbol counted.
            ++jpAniamtionsPlayed;
            CommonSceneObject::setLayerRecursively(symbol->animator()->sceneObject(), JACKPOT_SYMBOL_LAYER);
            symbol->animateOutcome({this, &ScatterJackpotModule::animationFinishedCallback});
        }
    }
    if (isAnimating)
        Audio::play(Audio::soundMap("jackpot_symbol_anim"));
    // Holds the routine until animationFinishedCallback has run once for each symbol started.
    while (jpAniamtionsPlayed >= 1)
        co_yield nextFrame;
}

void ScatterJackpotModule::animationFinishedCallback(Shared<SlotSymbol> symbol)
{
    if (symbol->animator())
        CommonSceneObject::setLayerRecursively(symbol->animator()->sceneObject(), Layers::ID_SLOT_REELS);
    // Lowered even when the animator has gone, since the wait in executeOnReelsStoppedCallback
    // ends only at zero.
    --jpAniamtionsPlayed;
}

void ScatterJackpotModule::executeOnPaylinesCallback(bool winsShown, const Shared<RuxoCoroutine>& rollupCoroutine)
{
    const int index = tierIndex();
    // Not waited for: this hook returns while the display is still travelling, and
    // executeAfterPaylinesCallback catches up with it through jackpotDoneMoving.
    StartCoroutine(moveJackpotToCenter(index));
    if (index >= 0 && index < celebrationObjects.count() && celebrationObjects[index])
        celebrationObjects[index]->setActive(true);
}

bool ScatterJackpotModule::checkJackpotIndex(int index)
{
    if (index < 0 || index >= jackpotAnimators.count()) {
        logError("Trying to display a jackpot that is out of range (" + std::to_string(index) + ")");
        return false;
    }
    if (!jackpotAnimators[index]) {
        logError("Jackpot animator at " + std::to_string(index) + " isn't defined.");
        return false;
    }
    return true;
}

Routine ScatterJackpotModule::moveJackpotToCenter(int index)
{
    if (!checkJackpotIndex(index))
        co_return;
    if (shroudAnimator)
        shroudAnimator->play(shroudInAnimationName);
    Audio::play(Audio::soundMap("jackpot_move_spinning_anim"));
    const Ref<Animator> display = jackpotAnimators[index];
    // Kept for the trip home, and read before a tween shifts the display.
    winningJackpotStartingPosition = display->transform()->position();
    Tween::scaleTo(display->sceneObject(), display->transform()->localScale() * jackpotScaleAmount,
        {.time = TIME_MOVE_JACKPOT, .local = true});
    co_yield StartCoroutine(moveJackpotToPosition(index, JACKPOT_CENTER_POS));
    // Only a note: a jackpot is ordinary play, which logs no warning.
    logInfo("play anim: " + JACKPOT_ANIMATION_PLAY_NAME);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(display, JACKPOT_ANIMATION_PLAY_NAME));
}

Routine ScatterJackpotModule::moveJackpotToPosition(int index, Vec3 position)
{
    if (!checkJackpotIndex(index))
        co_return;
    jackpotDoneMoving = false;
    Tween::moveTo(jackpotAnimators[index]->sceneObject(), position, {.time = TIME_MOVE_JACKPOT});
    // Waits out the tween's time rather than the tween itself, so both must use the same duration.
    co_yield RuxoWaitForSeconds(TIME_MOVE_JACKPOT);
    jackpotDoneMoving = true;
}

Routine ScatterJackpotModule::executeAfterPaylinesCallback(bool winsShown)
{
    // The way home is worked out from the display's present scale, so the outward trip has to be
    // over first.
    while (!jackpotDoneMoving)
        co_yield nextFrame;
    if (shroudAnimator)
        shroudAnimator->play(shroudOutAnimationName);
    const int index = tierIndex();
    if (!checkJackpotIndex(index))
        co_return;
    const Ref<Animator> display = jackpotAnimators[index];
    const Vec3 scale = display->transform()->localScale();
    // Undoes the scaling of moveJackpotToCenter axis by axis: a scale of 2 enlarged by 1.5 stands
    // at 3, and 3 / 1.5 gives 2 again. This needs each component of jackpotScaleAmount to be
    // non-zero.
    const Vec3 home{scale.x / jackpotScaleAmount.x, scale.y / jackpotScaleAmount.y, scale.z / jackpotScaleAmount.z};
    Tween::scaleTo(display->sceneObject(), home, {.time = TIME_MOVE_JACKPOT, .local = true});
    Audio::play(Audio::soundMap("jackpot_symbol_anim2"));
    co_yield StartCoroutine(moveJackpotToPosition(index, winningJackpotStartingPosition));
    display->play(JACKPOT_ANIMATION_END_NAME);
    // checkJackpotIndex has already ruled out a negative index, so only the upper end is tested;
    // there may be fewer celebration objects than displays.
    if (index < celebrationObjects.count() && celebrationObjects[index])
        celebrationObjects[index]->setActive(false);
}

} // namespace casino
