/*
 * Runs a slot game with a feature symbol on a scroll and a portal that leads into the bonus. A
 * spin retracts the scroll; when the feature reel stops, the symbol is read from the outcome and
 * the scroll extends over it. Once the reels have stopped, a coroutine plays the bonus effects,
 * calls the base game's callback and then follows the bonus game until it closes. The steps share
 * currentFeature, featureName and isScrollDown, so the feature reel's stop has to be handled
 * before that coroutine reads them.
 */
#include "games/pb01/Pb01.h"

#include "bonus/BonusGameManager.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/outlines/SceneObjectPayBoxScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"

namespace casino {

REGISTER_COMPONENT(Pb01, SlotBaseGame);

namespace {

constexpr int FEATURE_REEL_ID = 1;
constexpr int PRE_WIN_SKIPPING_LINE_LENGTH = 4;

} // namespace

void Pb01::describe(Description<Pb01>& type)
{
    type.field("featureSymbolAnimators", &Pb01::featureSymbolAnimators)
        .field("featureSymbolPayBox", &Pb01::featureSymbolPayBox)
        .field("portalAnimation", &Pb01::portalAnimation)
        .field("portalBackgroundMesh", &Pb01::portalBackgroundMesh)
        .field("portalWingMeshes", &Pb01::portalWingMeshes)
        .field("featureSymbolPayboxSizer", &Pb01::featureSymbolPayboxSizer)
        .field("scrollAnimator", &Pb01::scrollAnimator)
        .field("SCROLL_ROLLUP_SOUND_DELAY", &Pb01::SCROLL_ROLLUP_SOUND_DELAY)
        .field("featureName", &Pb01::featureName);
}

void Pb01::onCreate()
{
    SlotBaseGame::onCreate();
    showRandomFeatureSymbol();
    if (featureSymbolPayBox && featureSymbolPayboxSizer)
        featureSymbolPayBox->init(featureSymbolPayboxSizer);
}

// The enum value doubles as the index into featureSymbolAnimators, so the list's order must match
// the enum. A value outside the list gives null, which callers test for.
Ref<Animator> Pb01::featureAnimator(Feature feature) const
{
    const int index = static_cast<int>(feature);
    return index >= 0 && index < featureSymbolAnimators.count() ? featureSymbolAnimators[index] : nullptr;
}

Routine Pb01::prespin()
{
    co_yield StartCoroutine(ReelGame::prespin());
    // Set again for each spin, because reelsStoppedCoroutine may have cleared it on the last one.
    isPlayingPreWin = true;
    if (const Ref<Animator> animator = featureAnimator(currentFeature))
        animator->play(FEATURE_SYMBOL_IDLE_ANIM_NAME);
    Audio::play(SCROLL_ROLLUP_SOUND, 1, 0, SCROLL_ROLLUP_SOUND_DELAY);
    // Cleared before the retract starts, so that onEnable does not snap the scroll back open
    // during a spin.
    isScrollDown = false;
    if (scrollAnimator)
        scrollAnimator->play(SCROLL_RETRACT_ANIM_NAME);
}

void Pb01::reelsStoppedCallback()
{
    // On the shared runner, so that pausing the game's own routines leaves the stop to finish.
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Pb01::handleSpecificReelStop(Shared<SlotReel> stoppedReel)
{
    if (stoppedReel->reelID != FEATURE_REEL_ID)
        co_return;
    // The symbol is chosen before the scroll starts to extend, so the scroll opens on this spin's
    // symbol and not the previous one.
    showFeatureSymbol();
    Audio::play(SCROLL_ROLLDOWN_SOUND, 1, 0, SCROLL_ROLLDOWN_SOUND_DELAY);
    isScrollDown = true;
    if (scrollAnimator)
        scrollAnimator->play(SCROLL_EXTEND_ANIM_NAME);
}

void Pb01::onEnable()
{
    SlotBaseGame::onEnable();
    // A scroll that was down jumps straight to its open pose when the game is enabled again, with
    // no second unrolling. One still in its extend state is left to finish.
    if (isScrollDown && scrollAnimator && !scrollAnimator->isInState(SCROLL_EXTEND_ANIM_NAME))
        scrollAnimator->play(SCROLL_FULLY_EXTENDED_ANIM_NAME);
}

// Gives the scroll something to show before the first spin. It leaves currentFeature alone, and
// showFeatureSymbol later hides the symbol along with the rest.
void Pb01::showRandomFeatureSymbol()
{
    if (featureSymbolAnimators.empty())
        return;
    if (const Ref<Animator> animator = featureSymbolAnimators[Random::range(0, featureSymbolAnimators.count())])
        animator->sceneObject()->setActive(true);
}

void Pb01::hideAllFeatureSymbols()
{
    for (const Ref<Animator>& animator : featureSymbolAnimators) {
        if (animator)
            animator->sceneObject()->setActive(false);
    }
}

void Pb01::showFeatureSymbol()
{
    hideAllFeatureSymbols();
    currentFeature = Feature::None;
    // A null outcome counts as having no symbols: the scroll then stays empty and currentFeature
    // remains None. When there are several symbols, the first decides the feature.
    const List<std::string> symbols = outcome ? outcome->getReevaluationFeatureSymbols() : List<std::string>{};
    if (symbols.empty())
        return;
    currentFeature = MultiplierPayBoxDisplayModule::getFeatureForSymbol(symbols.front());
    if (currentFeature == Feature::None)
        return;
    featureName = symbols.front();
    if (const Ref<Animator> animator = featureAnimator(currentFeature))
        animator->sceneObject()->setActive(true);
}

bool Pb01::isPortalBackgroundVisible() const
{
    return portalBackgroundMesh && portalBackgroundMesh->sceneObject()->isActive();
}

void Pb01::setPortalBackgroundObjectsVisible(bool isVisible)
{
    for (const Ref<MeshRenderer>& wing : portalWingMeshes) {
        if (wing)
            wing->sceneObject()->setActive(isVisible);
    }
    if (portalBackgroundMesh)
        portalBackgroundMesh->sceneObject()->setActive(isVisible);
}

float Pb01::getPortalBackgroundFadeValue() const
{
    return portalBackgroundMesh ? portalBackgroundMesh->sharedMaterial()->getFloat(PORTAL_FADE_PROPERTY) : 0;
}

void Pb01::setPortalBackgroundFadeValue(float value)
{
    if (portalBackgroundMesh)
        portalBackgroundMesh->material()->setFloat(PORTAL_FADE_PROPERTY, value);
    for (const Ref<MeshRenderer>& wing : portalWingMeshes) {
        if (wing)
            wing->material()->setFloat(PORTAL_FADE_PROPERTY, value);
    }
}

Routine Pb01::fadeInPortalBackground()
{
    float elapsed = 0;
    while (elapsed < PORTAL_BKG_FADE_IN_TIME) {
        // The fade property runs backwards: 1 is hidden and 0 fully shown. Halfway through the
        // fade time this writes 0.5.
        setPortalBackgroundFadeValue(1 - elapsed / PORTAL_BKG_FADE_IN_TIME);
        co_yield nextFrame;
        elapsed += Time::delta();
    }
    // The last frame may pass the end: the backdrop ends fully shown all the same.
    setPortalBackgroundFadeValue(0);
}

Routine Pb01::reelsStoppedCoroutine()
{
    // After a slam stop the reels can finish before the scroll does, so the outcome waits here
    // until it is fully open. Without a scroll animator there is no wait.
    if (engine->isSlamStopPressed) {
        while (scrollAnimator && !scrollAnimator->isInState(SCROLL_FULLY_EXTENDED_ANIM_NAME))
            co_yield nextFrame;
    }

    const bool isBonus = outcome && outcome->isBonus();
    if (isBonus) {
        Audio::play(Audio::soundMap(BONUS_INIT_SOUND_KEY));
        // A bonus without a feature symbol has nothing to play: it goes straight on to its effects.
        if (const Ref<Animator> animator = featureAnimator(currentFeature)) {
            animator->play(FEATURE_SYMBOL_OUTCOME_ANIM_NAME);
            co_yield RuxoWaitForSeconds(FEATURE_SYMBOL_ANIMATION_LENGTH);
        }
        co_yield StartCoroutine(doPlayBonusAcquiredEffects());
        if (portalAnimation)
            portalAnimation->play(BONUS_TRANSITION_ANIM_NAME);
        // The meshes are switched on just before the fade, whose first pass sets them to 1, so
        // they start out hidden and not at full strength.
        setPortalBackgroundObjectsVisible(true);
        co_yield StartCoroutine(fadeInPortalBackground());
    }

    // This has to be settled before the base callback below. A feature name containing W together
    // with a line win of length 4 turns the pre-win off.
    if (containsText(featureName, "W") && outcome && outcome->hasSubOutcomes() && outcomeDisplayController
        && outcomeDisplayController->hasLineWinOfLength(outcome, PRE_WIN_SKIPPING_LINE_LENGTH))
        isPlayingPreWin = false;

    SlotBaseGame::reelsStoppedCallback();
    if (!isBonus)
        co_return;

    // With no parent, the portal stops following this object's transform and active state while
    // the bonus game takes over. It is attached again at the end.
    if (portalAnimation)
        portalAnimation->transform()->setParent(nullptr);
    // Two waits track the bonus: this one lasts until it has loaded, the later one until it is
    // gone. Both end at once if there is no manager.
    while (BonusGameManager::instance() && !BonusGameManager::instance()->isBonusGameLoaded())
        co_yield nextFrame;
    if (portalAnimation)
        portalAnimation->play("default");
    // Puts the backdrop back to hidden and switches it off behind the loaded bonus, ready for the
    // next fade in.
    setPortalBackgroundFadeValue(1);
    setPortalBackgroundObjectsVisible(false);

    while (BonusGameManager::instance() && BonusGameManager::instance()->isBonusGameLoaded())
        co_yield nextFrame;
    if (portalAnimation)
        portalAnimation->transform()->setParent(transform());
}

} // namespace casino
