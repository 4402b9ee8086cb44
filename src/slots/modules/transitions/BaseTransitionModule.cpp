/*
 * Carries a reel game from a bonus outcome into the bonus and back. A spin clears
 * isTransitionStarted; the pre-bonus hook then matches the outcome against transitionBonusType and
 * runs startTransition(), which lets the reels settle, plays the acquired effects and launches
 * doTransition() on the global runner. A subclass's doTransition() can draw on the sound, wings
 * and hand-over helpers here. The same flag later admits the bonus-ended hook, which restores the
 * overlay, spin panel and wings. The wings helpers share the recorded viewport: liftWingsCamera()
 * saves it and resetWings() writes it back.
 */
#include "slots/modules/transitions/BaseTransitionModule.h"

#include "app/GameState.h"
#include "bonus/BonusGameManager.h"
#include "bonus/ChallengeGame.h"
#include "bonus/portals/PortalScript.h"
#include "bonus/transitions/BonusGameTransitionBaseNonModule.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/SlotResourceMap.h"
#include "slots/display/ReelGameBackground.h"
#include "slots/display/ReelGameWings.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/transitions/TransitionFades.h"

namespace casino {

REGISTER_COMPONENT(BaseTransitionModule, SlotModule);

void BaseTransitionModule::describe(Description<BaseTransitionModule>& type)
{
    using Module = BaseTransitionModule;
    type.field("transitionBonusType", &Module::transitionBonusType)
        .field("background", &Module::background)
        .field("GAME_TRANSITION_SLIDE_TIME", &Module::GAME_TRANSITION_SLIDE_TIME)
        .field("OVERLAY_TRANSITION_SLIDE_TIME", &Module::OVERLAY_TRANSITION_SLIDE_TIME)
        .field("baseWingsCamera", &Module::baseWingsCamera)
        .field("TWEEN_WINGS_CAMERA_DEPTH", &Module::TWEEN_WINGS_CAMERA_DEPTH)
        .field("NORMAL_WINGS_CAMERA_DEPTH", &Module::NORMAL_WINGS_CAMERA_DEPTH)
        .field("SHOULD_TWEEN_WINGS_UP", &Module::SHOULD_TWEEN_WINGS_UP)
        .field("WING_TWEEN_TIME", &Module::WING_TWEEN_TIME)
        .field("TRANSITION_SOUND_DELAY", &Module::TRANSITION_SOUND_DELAY)
        .field("MUTE_FREESPIN_MUSIC", &Module::MUTE_FREESPIN_MUSIC)
        .field("MUTE_PORTAL_MUSIC", &Module::MUTE_PORTAL_MUSIC)
        .field("MUTE_PORTAL_TRANSITION_SOUND", &Module::MUTE_PORTAL_TRANSITION_SOUND)
        .field("switchTransitionMusicImmediately", &Module::switchTransitionMusicImmediately)
        .field("FREESPIN_INTRO_SOUND_DELAY", &Module::FREESPIN_INTRO_SOUND_DELAY)
        .field("shouldPlayBonusAquiredEffects", &Module::shouldPlayBonusAquiredEffects)
        .field("hasBonusInSubOutcome", &Module::hasBonusInSubOutcome)
        .field("DELAY_BETWEEN_BONUS_ACQUIRED_AND_TRANSITION", &Module::DELAY_BETWEEN_BONUS_ACQUIRED_AND_TRANSITION)
        .field("FREESPIN_TRANSITION_SOUND_KEY", &Module::FREESPIN_TRANSITION_SOUND_KEY)
        .field("FREESPIN_MUSIC_SOUND_KEY", &Module::FREESPIN_MUSIC_SOUND_KEY)
        .field("PICKEM_TRANSITION_SOUND_KEY", &Module::PICKEM_TRANSITION_SOUND_KEY)
        .field("PORTAL_TRANSITION_SOUND_KEY", &Module::PORTAL_TRANSITION_SOUND_KEY)
        .field("TRANSITION_VO_KEY", &Module::TRANSITION_VO_KEY);
}

Routine BaseTransitionModule::executeOnPreSpin()
{
    // Cleared by the next spin and not at the end of the bonus, because the bonus-ended hook runs
    // only while it is set.
    isTransitionStarted = false;
    return {};
}

bool BaseTransitionModule::needsToExecuteOnPreBonusGameCreated()
{
    // The flag comes first, so one spin cannot start the same transition twice.
    return !isTransitionStarted && needsToExecuteForThisOutcome();
}

Routine BaseTransitionModule::executeOnPreBonusGameCreated()
{
    isTransitionStarted = true;
    co_yield StartCoroutine(startTransition());
}

// The default creates no bonus and hands nothing over; it only lets a frame pass.
Routine BaseTransitionModule::doTransition()
{
    co_yield nextFrame;
}

// Two things must hold: the spin has a bonus, and its kind suits transitionBonusType. With BOTH, a
// GIFTING or CHALLENGE outcome in the manager gives true, while a lone SCATTER outcome matches
// neither test, falls through to the PORTAL check and gives false.
bool BaseTransitionModule::needsToExecuteForThisOutcome()
{
    bool isSubOutcomeBonus = false;
    // Some bonuses sit only in a reevaluation layer, where the current outcome's own isBonus()
    // would not show them; one such layer is enough.
    if (hasBonusInSubOutcome && reelGame->outcome) {
        for (const Shared<SlotOutcome>& layer : reelGame->outcome->getReevaluationSubOutcomesByLayer())
            isSubOutcomeBonus = isSubOutcomeBonus || layer->isBonus();
    }
    const Shared<SlotOutcome> played = reelGame->getCurrentOutcome();
    if (!isSubOutcomeBonus && (!played || !played->isBonus()))
        return false;

    using Type = TransitionBonusType;
    const Type kind = transitionBonusType;
    if (isBonusOfKind(BonusGameType::GIFTING) && (kind == Type::FREESPINS || kind == Type::BOTH))
        return true;
    if ((isBonusOfKind(BonusGameType::CHALLENGE) && (kind == Type::PICKEM || kind == Type::BOTH))
        || (isBonusOfKind(BonusGameType::SCATTER) && kind == Type::SCATTER))
        return true;
    // A portal is matched by the game and not by the outcome kind: any bonus counts, provided that
    // the base game holds a PortalScript or the resource map has a portal template for the game
    // key.
    if (kind != Type::PORTAL)
        return false;
    // Inactive children are searched too, so a portal that is still hidden is found.
    const auto baseGame = SlotBaseGame::instance();
    if (baseGame && baseGame->sceneObject()->componentInChildren<PortalScript>(Include::Inactive))
        return true;
    return SlotResourceMap::hasPortalTemplatePath(GameState::gameKey());
}

bool BaseTransitionModule::isBonusOfKind(BonusGameType kind)
{
    const auto manager = BonusGameManager::instance();
    // A kind can be present in the map with an empty outcome, so both the entry and its value are
    // tested.
    const auto* entry = manager ? manager->outcomes.find(kind) : nullptr;
    return entry && *entry;
}

Routine BaseTransitionModule::waitForReelsToSettle(Ref<ReelGame> game)
{
    // The limit is per reel and the waits add up: five reels that never stop take a little over
    // 2.5 seconds, while reels that have already stopped cost no frame.
    const auto reels = game->engine->getAllSlotReels();
    for (int index = 0; index < reels.count(); ++index) {
        // The time is added after the test, so a reel that never stops holds things up a frame past the limit.
        for (float waited = 0; !reels[index]->isStopped() && waited <= REEL_STOP_WAIT_TIMEOUT;) {
            waited += Time::delta();
            co_yield nextFrame;
        }
    }
}

Routine BaseTransitionModule::startTransition()
{
    // Set here as well, so that a subclass that calls this directly still gets its bonus-ended
    // hook.
    isTransitionStarted = true;
    co_yield StartCoroutine(waitForReelsToSettle(reelGame));
    if (shouldPlayBonusAquiredEffects) {
        // The effects belong to SlotBaseGame; any other kind of reel game goes on without them.
        if (const auto baseGame = reelGame.as<SlotBaseGame>())
            co_yield StartCoroutine(baseGame->doPlayBonusAcquiredEffects());
    }
    if (DELAY_BETWEEN_BONUS_ACQUIRED_AND_TRANSITION > 0)
        co_yield RuxoWaitForSeconds(DELAY_BETWEEN_BONUS_ACQUIRED_AND_TRANSITION);
    // It outlives the base game's object, which the hand-over puts away.
    RoutineRunner::instance()->StartCoroutine(doTransition());
}

void BaseTransitionModule::playMapped(const std::string& key, float delay) const
{
    Audio::play(Audio::soundMap(key), 1, 0, delay);
}

// Picks one of three sound sets. Whatever the first two branches do not take gets the free-spin
// set: FREESPINS, BOTH and SCATTER, but also PICKEM or PORTAL when its transition key cannot be
// mapped.
void BaseTransitionModule::playTransitionSounds()
{
    if (transitionBonusType == TransitionBonusType::PICKEM && !PICKEM_TRANSITION_SOUND_KEY.empty()
        && Audio::canSoundBeMapped(PICKEM_TRANSITION_SOUND_KEY)) {
        playMapped(PICKEM_TRANSITION_SOUND_KEY, TRANSITION_SOUND_DELAY);
        tryPlayTransitionVO();
        return;
    }
    // Muting the portal's transition sound leaves the voice-over playing, and the branch still
    // returns, so the free-spin sounds are not reached.
    if (transitionBonusType == TransitionBonusType::PORTAL && Audio::canSoundBeMapped(PORTAL_TRANSITION_SOUND_KEY)) {
        if (!MUTE_PORTAL_TRANSITION_SOUND)
            playMapped(PORTAL_TRANSITION_SOUND_KEY, TRANSITION_SOUND_DELAY);
        tryPlayTransitionVO();
        if (!MUTE_PORTAL_MUSIC)
            Audio::switchMusicKeyImmediate(Audio::soundMap(PORTAL_MUSIC_SOUND_KEY), MUSIC_FADEOUT);
        return;
    }
    playMapped(FREESPIN_TRANSITION_SOUND_KEY, TRANSITION_SOUND_DELAY);
    tryPlayTransitionVO();
    // This mutes the intro sound along with the music; the transition sound and voice-over have
    // already been requested.
    if (MUTE_FREESPIN_MUSIC)
        return;
    if (Audio::canSoundBeMapped(FREESPIN_INTRO_SOUND_KEY))
        playMapped(FREESPIN_INTRO_SOUND_KEY, FREESPIN_INTRO_SOUND_DELAY);
    if (switchTransitionMusicImmediately)
        Audio::switchMusicKeyImmediate(Audio::soundMap(FREESPIN_MUSIC_SOUND_KEY), MUSIC_FADEOUT);
    else
        Audio::switchMusicKey(Audio::soundMap(FREESPIN_MUSIC_SOUND_KEY));
}

void BaseTransitionModule::tryPlayTransitionVO()
{
    if (!TRANSITION_VO_KEY.empty() && Audio::canSoundBeMapped(TRANSITION_VO_KEY))
        Audio::play(Audio::soundMap(TRANSITION_VO_KEY));
}

// Needs both background and baseWingsCamera to be set; tweenWingsUp() checks them before it calls.
void BaseTransitionModule::liftWingsCamera()
{
    baseWingsCamera->depth = static_cast<float>(TWEEN_WINGS_CAMERA_DEPTH);
    if (background->wings)
        CommonSceneObject::setLayerRecursively(background->wings->sceneObject(), Layers::ID_SLOT_PAYLINES);
    // Read before the tween starts, because the tween writes to this same viewport and
    // resetWings() needs the old values.
    viewportRectH = baseWingsCamera->viewport.height;
    viewportRectY = baseWingsCamera->viewport.y;
    tweenViewportRectToDefault();
}

// Call it once the bonus exists: the wing type comes from whichever bonus game has an instance,
// free spins first. With neither, the wings stay as they are and the coroutine ends without
// waiting for the camera's tween.
Routine BaseTransitionModule::tweenWingsUp()
{
    if (!SHOULD_TWEEN_WINGS_UP)
        co_return;
    if (!background) {
        logWarning("background needs to be set to tween wings");
        co_return;
    }
    if (baseWingsCamera)
        liftWingsCamera();

    using Wing = ReelGameBackground::WingTypeOverrideEnum;
    std::optional<Wing> wingType;
    if (FreeSpinGame::instance())
        wingType = Wing::Freespins;
    else if (ChallengeGame::instance())
        wingType = Wing::Fullscreen;
    if (wingType)
        co_yield StartCoroutine(background->tweenWingsTo(*wingType, WINGS_TWEEN_SECONDS, Ease::Linear));
}

// Grows the camera's viewport from the recorded values to y 0 and height 1. Both tweens last
// equally long, so only the first carries the completion callback.
void BaseTransitionModule::tweenViewportRectToDefault()
{
    Tween::value(sceneObject(), viewportRectY, 0.0f, {this, &BaseTransitionModule::updateViewPortY},
        {.time = WINGS_TWEEN_SECONDS, .onComplete = {this, &BaseTransitionModule::onViewportTweenComplete}});
    Tween::value(sceneObject(), viewportRectH, 1.0f, {this, &BaseTransitionModule::updateViewPortH},
        {.time = WINGS_TWEEN_SECONDS});
}

void BaseTransitionModule::updateViewPortY(float yAmount)
{
    if (baseWingsCamera)
        baseWingsCamera->viewport.y = yAmount;
}

void BaseTransitionModule::updateViewPortH(float hAmount)
{
    if (baseWingsCamera)
        baseWingsCamera->viewport.height = hAmount;
}

// Sets the exact end values, whatever the last tween step left. The camera is tested again because
// it may have gone while the tween ran.
void BaseTransitionModule::onViewportTweenComplete()
{
    if (!baseWingsCamera)
        return;
    baseWingsCamera->viewport.y = 0;
    baseWingsCamera->viewport.height = 1;
}

// Undoes liftWingsCamera() for depth and viewport. It relies on that call having recorded the
// viewport, since both fields start at 0. The layer of the wings is left alone here and goes back
// in executeOnBonusGameEnded().
void BaseTransitionModule::resetWings()
{
    if (!SHOULD_TWEEN_WINGS_UP)
        return;
    if (!background)
        logWarning("background needs to be set to tween wings");
    if (baseWingsCamera) {
        baseWingsCamera->depth = static_cast<float>(NORMAL_WINGS_CAMERA_DEPTH);
        baseWingsCamera->viewport.y = viewportRectY;
        baseWingsCamera->viewport.height = viewportRectH;
    }
    if (background && background->wings) {
        // Only x is centred; the height and depth of the wings are kept.
        const Ref<Transform> wings = background->wings->transform();
        Vec3 position = wings->localPosition();
        position.x = 0;
        wings->setLocalPosition(position);
    }
}

// Plays the entrance that the bonus brings with it, if it has one. No bonus instance, or no such
// component, means nothing happens.
void BaseTransitionModule::startBonusGameNonModuleTransition()
{
    Ref<SceneObject> bonusObject;
    if (const auto freeSpins = FreeSpinGame::instance())
        bonusObject = freeSpins->sceneObject();
    else if (const auto challenge = ChallengeGame::instance())
        bonusObject = challenge->sceneObject();
    if (!bonusObject)
        return;
    // The bonus object itself is preferred; its children, inactive ones included, are searched
    // only when it has none.
    Ref<BonusGameTransitionBaseNonModule> entrance = bonusObject->component<BonusGameTransitionBaseNonModule>();
    if (!entrance)
        entrance = bonusObject->componentInChildren<BonusGameTransitionBaseNonModule>(Include::Inactive);
    if (entrance)
        entrance->doTransition();
}

// The order matters. The bonus is shown first, because its entrance and the choice of wing type
// look for its instance; it is started after the wings and the delay; and the base game is
// switched off last, because this module's own coroutines are still needed until then.
Routine BaseTransitionModule::handOverToBonusGame(
    bool shouldSlideOutOverlay, bool shouldFadeSpinPanel, float postGoIntoBonusDelay)
{
    const auto manager = BonusGameManager::instance();
    const auto baseGame = reelGame.as<SlotBaseGame>();
    // A multi-game base game starts its bonus itself; otherwise the manager shows it.
    if (baseGame && baseGame->isMultiGame())
        baseGame->startBonus();
    else
        manager->show(nullptr, true);
    startBonusGameNonModuleTransition();
    // Not waited on, and run on the global runner so that the slide does not depend on the base
    // game's object staying active.
    if (shouldSlideOutOverlay)
        RoutineRunner::instance()->StartCoroutine(
            Overlay::instance()->top->slideOut(OverlayTop::SlideOutDir::Up, OVERLAY_TRANSITION_SLIDE_TIME, false));
    // Fading the spin panel rules out raising the wings. The answer is kept so that the raise and
    // the reset below go together.
    const bool isRaisingWings = SHOULD_TWEEN_WINGS_UP && !shouldFadeSpinPanel;
    if (isRaisingWings)
        co_yield StartCoroutine(tweenWingsUp());
    co_yield RuxoWaitForSeconds(postGoIntoBonusDelay);
    if (isRaisingWings)
        resetWings();
    manager->startTransitionedBonusGame();
    if (const Ref<ReelGame> base = BonusGameManager::currentBaseGame)
        base->sceneObject()->setActive(false);
}

// Every part is tested on its own, so a game without an overlay, spin panel or wings still gets
// the rest restored.
Routine BaseTransitionModule::executeOnBonusGameEnded()
{
    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->restorePosition();
    if (const auto panel = SpinPanel::instance())
        panel->restoreSpinPanelPosition(SpinPanel::Type::NORMAL);
    if (background && background->wings) {
        CommonSceneObject::setLayerRecursively(background->wings->sceneObject(), Layers::ID_SLOT_FRAME);
        // The reel game's own background decides the wing type; the linked background's type
        // serves only when the game has none.
        const auto ownBackground = reelGame->reelGameBackground;
        background->setWingsTo(ownBackground ? ownBackground->wingType : background->wingType, Layers::ID_SLOT_FRAME);
        background->keepUpdating = true;
    }
    return {};
}

// Without a background there is nothing to widen, but the wait still runs, so the caller's timing
// stays the same.
Routine BaseTransitionModule::tweenWingsUpDuringTransition(float duration)
{
    if (background)
        TransitionFades::raiseWings(background->wings, duration);
    co_yield RuxoWaitForSeconds(duration);
}

} // namespace casino
