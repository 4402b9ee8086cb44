/*
 * Collects lights across spins and turns one more symbol wild for each completed pair. After a
 * stop, reelsStoppedCoroutine gathers the triggers on one reel and sends a trail for each in turn;
 * flyTrailTo advances lightCounter and, on a pair's second light, portraitIndex. getSymbolInstance
 * reads portraitIndex whenever a symbol is made, so completed portraits change later symbols
 * without further bookkeeping. The base class's stop handling runs only after the trails are done.
 */
#include "games/ee02/ee02KnightsFreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "ui/WidgetExt.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(ee02KnightsFreeSpins, FreeSpinGame);

void ee02KnightsFreeSpins::describe(Description<ee02KnightsFreeSpins>& type)
{
    type.field("wildLightGlows", &ee02KnightsFreeSpins::wildLightGlows)
        .field("redLights", &ee02KnightsFreeSpins::redLights)
        .field("topWildOverlays", &ee02KnightsFreeSpins::topWildOverlays)
        .field("trailEffect", &ee02KnightsFreeSpins::trailEffect)
        .field("trailShadowEffect", &ee02KnightsFreeSpins::trailShadowEffect)
        .field("wildTransitionAnims", &ee02KnightsFreeSpins::wildTransitionAnims)
        .field("portraitSparkleAnims", &ee02KnightsFreeSpins::portraitSparkleAnims)
        .field("reelCamera", &ee02KnightsFreeSpins::reelCamera);
}

void ee02KnightsFreeSpins::onCreate()
{
    // The order matters: portraitIndex indexes this list, so M1 is the first symbol to turn wild
    // and M4 the last.
    possibleWilds = {"M1", "M2", "M3", "M4"};
    FreeSpinGame::onCreate();
}

void ee02KnightsFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    widgetCamera = WidgetExt::getObjectCamera(sceneObject());
}

void ee02KnightsFreeSpins::update()
{
    FreeSpinGame::update();
    if (!didInit)
        return;
    for (const Ref<Sprite>& glow : wildLightGlows) {
        // Only glows that flyTrailTo has activated pulse; the others are left alone.
        if (glow && glow->sceneObject()->isActive())
            glow->setAlpha(CommonEffects::pulsateBetween(0, 1, LIGHT_FLASH_SPEED, 0));
    }
}

Ref<SymbolAnimator> ee02KnightsFreeSpins::getSymbolInstance(
    const std::string& name, int columnIndex, bool forceNewInstance)
{
    std::string shown = name;
    // With portraitIndex 2, M2 in column 3 becomes M2_WILD, while M3 there and M2 in column 1 keep
    // their names. The default column of -1 also leaves the name as it is.
    if (columnIndex >= 2 && portraitIndex >= 1) {
        for (int portrait = 0; portrait < portraitIndex && portrait < possibleWilds.count(); ++portrait) {
            if (name == possibleWilds[portrait])
                shown = name + WILD_SUFFIX;
        }
    }
    return FreeSpinGame::getSymbolInstance(shown, columnIndex, forceNewInstance);
}

void ee02KnightsFreeSpins::reelsStoppedCallback()
{
    StartCoroutine(reelsStoppedCoroutine());
}

Routine ee02KnightsFreeSpins::reelsStoppedCoroutine()
{
    if (engine->getSymbolCount(TRIGGER_SYMBOL) > 0) {
        List<Shared<SlotSymbol>> triggers;
        for (const Shared<SlotSymbol>& symbol : engine->getVisibleSymbolsAt(TRIGGER_REEL)) {
            if (symbol && containsText(symbol->name, TRIGGER_SYMBOL))
                triggers.push_back(symbol);
        }
        for (int i = 0; i < triggers.count(); ++i) {
            // Tested for each trigger, because the flight before it may have completed the last
            // portrait. With three portraits and one light done, the first of two triggers
            // finishes the fourth and the second is passed over.
            if (portraitIndex >= PORTRAIT_COUNT)
                continue;
            co_yield StartCoroutine(flyTrailTo(triggers[i]));
        }
        co_yield RuxoWaitForSeconds(AFTER_TRAILS_WAIT);
    }

    // The wilds show on this spin's reels only when its last light completed a portrait.
    if (lightCounter != prevLightCounter && lightCounter == 0 && portraitIndex >= 1)
        showWilds(possibleWilds[portraitIndex - 1], 0);
    prevLightCounter = lightCounter;
    FreeSpinGame::reelsStoppedCallback();
}

Vec3 ee02KnightsFreeSpins::lightTarget(int light) const
{
    // The trail keeps its own depth throughout, so only x and y of the light matter. A missing
    // light gives the origin at that depth.
    const float trailZ = trailEffect ? trailEffect->transform()->position().z : 0;
    if (!redLights.hasIndex(light) || !redLights[light])
        return {0, 0, trailZ};
    Vec3 point = redLights[light]->transform()->position();
    if (widgetCamera && reelCamera) {
        // The lights and the reels are seen through different cameras. Going through viewport
        // coordinates finds the point that the reel camera shows at the same place on screen as
        // the light.
        Vec3 viewport = widgetCamera->worldToViewportPoint(point);
        viewport.z = VIEWPORT_DEPTH;
        point = reelCamera->viewportToWorldPoint(viewport);
    }
    point.z = trailZ;
    return point;
}

Routine ee02KnightsFreeSpins::flyTrailTo(Shared<SlotSymbol> trigger)
{
    Audio::play(POP_SOUND);
    // The light lists run pair by pair: with portraitIndex 2 and lightCounter 1 this is 1 + 2 * 2
    // = 5. It is worked out once, before the counters change below.
    const int light = lightCounter + portraitIndex * NUM_LIGHTS_PER_PORTRAIT;
    if (trailEffect) {
        const Ref<SymbolAnimator> animator = trigger->getAnimator();
        // A trigger without an animator lets the trail start from wherever it was last.
        const Vec3 from = animator ? animator->transform()->position() : trailEffect->transform()->position();
        trailEffect->transform()->setPosition({from.x, from.y, trailEffect->transform()->position().z});
        ShowTrailEffect();
        Audio::play(MOVE_SOUND);
        co_yield RuxoTweenYieldInstruction(Tween::moveTo(
            trailEffect->sceneObject(), lightTarget(light), {.speed = TRAIL_TWEEN_SPEED, .ease = Ease::Linear}));
    }
    Audio::play(LAND_SOUND);
    co_yield RuxoWaitForSeconds(LAND_WAIT);

    HideTrailEffect();
    if (wildLightGlows.hasIndex(light) && wildLightGlows[light])
        wildLightGlows[light]->sceneObject()->setActive(true);
    if (redLights.hasIndex(light) && redLights[light])
        redLights[light]->setActive(false);
    ++lightCounter;

    // The first light of a pair only plays the sparkles of its portrait and returns, leaving
    // portraitIndex unchanged.
    if (lightCounter == 1) {
        if (const Ref<Animator> sparkles =
                portraitSparkleAnims.hasIndex(portraitIndex) ? portraitSparkleAnims[portraitIndex] : nullptr) {
            sparkles->play(SPARKLES_STATE);
            // The spin is held until the animator leaves this state, so the state must lead on to
            // another.
            while (sparkles->isInState(SPARKLES_STATE, 0))
                co_yield nextFrame;
        }
        co_return;
    }

    // The caller's test against PORTRAIT_COUNT keeps this index within the four entries.
    const std::string& symbol = possibleWilds[portraitIndex];
    if (!permanentWildReels.contains(symbol)) {
        Audio::play(TURNS_WILD_SOUND);
        if (const Ref<Animator> transition =
                wildTransitionAnims.hasIndex(portraitIndex) ? wildTransitionAnims[portraitIndex] : nullptr) {
            transition->play(WILD_TRANSITION_STATE);
            while (transition->isInState(WILD_TRANSITION_STATE, 0))
                co_yield nextFrame;
        }
        if (topWildOverlays.hasIndex(portraitIndex) && topWildOverlays[portraitIndex])
            topWildOverlays[portraitIndex]->setActive(true);
        permanentWildReels.push_back(symbol);
    }
    // Raised only after the transition, so symbols made before then keep their plain names.
    // Together with the reset, the next trail goes to the first light of the next pair: after
    // portrait 0 that is 0 + 1 * 2 = 2.
    ++portraitIndex;
    lightCounter = 0;
}

void ee02KnightsFreeSpins::ShowTrailEffect()
{
    if (!trailEffect)
        return;
    // The object is activated before playing, since HideTrailEffect leaves it inactive.
    trailEffect->sceneObject()->setActive(true);
    trailEffect->play();
    if (trailShadowEffect)
        trailShadowEffect->play();
}

void ee02KnightsFreeSpins::HideTrailEffect()
{
    if (!trailEffect)
        return;
    trailEffect->sceneObject()->setActive(false);
    trailEffect->stop();
    // Clearing as well as stopping keeps remains of this flight from showing when the trail starts
    // again at another trigger.
    trailEffect->clear();
    if (trailShadowEffect) {
        trailShadowEffect->stop();
        trailShadowEffect->clear();
    }
}

} // namespace casino
