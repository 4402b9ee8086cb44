/*
 * Turns trigger symbols that land during the free spins into lit lights, and pairs of lights into
 * wild majors. When the reels stop, a coroutine flies a trail from the symbol to the next light,
 * raises lightIndex and can reveal a major at each even count up to eight; the base handling of
 * the stop waits until it ends. lightIndex is what the parts share: the coroutine raises it, and
 * getSymbolInstance reads it to choose the wild template for symbols built from then on.
 * initFreespins has to run first, as it finds the cameras used to place the trail's start.
 */
#include "games/ted01/Ted01FreeSpins.h"

#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(Ted01FreeSpins, FreeSpinGame);

void Ted01FreeSpins::describe(Description<Ted01FreeSpins>& type)
{
    // The two light counters and widgetCamera are not in this list: the code below sets them as
    // the spins run.
    type.field("wildLights", &Ted01FreeSpins::wildLights)
        .field("topWildOverlays", &Ted01FreeSpins::topWildOverlays)
        .field("topWildAnimators", &Ted01FreeSpins::topWildAnimators)
        .field("trailEffect", &Ted01FreeSpins::trailEffect)
        .field("tweenSpeed", &Ted01FreeSpins::tweenSpeed)
        .field("boxPresenterEffect", &Ted01FreeSpins::boxPresenterEffect)
        .field("reelCamera", &Ted01FreeSpins::reelCamera)
        .field("possibleWilds", &Ted01FreeSpins::possibleWilds)
        .field("boxPresenterXValues", &Ted01FreeSpins::boxPresenterXValues);
}

void Ted01FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    // The first light's layer picks the camera for the whole meter, so the lights need to share
    // one layer. If that light is null, widgetCamera stays unset here and a trail starts from
    // wherever its object stands.
    if (!wildLights.empty() && wildLights[0])
        widgetCamera = CommonSceneObject::getCameraByBitMask(1 << wildLights[0]->layer());
    // The reels' own camera, when the scene names none.
    if (!reelCamera && getReelRootsLength() > 0)
        if (const Ref<SceneObject> root = getReelRootsAt(0))
            reelCamera = CommonSceneObject::getCameraByBitMask(1 << root->layer());
    for (const Ref<SceneObject>& light : wildLights) {
        if (light)
            light->setActive(false);
    }
    for (const Ref<SceneObject>& overlay : topWildOverlays) {
        if (overlay)
            overlay->setActive(false);
    }
}

void Ted01FreeSpins::reelsStoppedCallback()
{
    // The base handler is not called here: playReelsStopped calls it as its last step, so it waits
    // for the lights.
    StartCoroutine(playReelsStopped());
}

Ref<SymbolAnimator> Ted01FreeSpins::getSymbolInstance(const std::string& name, int columnIndex, bool forceNewInstance)
{
    // The default column of -1 fails this test, so a caller that gives no column gets the plain
    // symbol even for a major made wild.
    const bool isWild = columnIndex >= 2 && isMadeWild(name);
    return FreeSpinGame::getSymbolInstance(isWild ? name + WILD_SUFFIX : name, columnIndex, forceNewInstance);
}

std::string Ted01FreeSpins::majorCompletedAt(int lights) const
{
    // Each pair of lights completes one major: 2 gives possibleWilds[0], 4 gives [1] and 8 gives
    // [3]. An odd count, zero, a count over eight or a pair with no entry gives an empty string,
    // which callers read as none.
    if (lights < 2 || lights > LIGHTS_THAT_COUNT || lights % 2 != 0 || !possibleWilds.hasIndex(lights / 2 - 1))
        return {};
    return possibleWilds[lights / 2 - 1];
}

bool Ted01FreeSpins::isMadeWild(const std::string& name) const
{
    const int major = possibleWilds.indexOf(name);
    // M2, at index 1, is wild from the fourth light on. A fifth entry would need ten lights, over
    // the limit of eight, and so could not turn wild.
    return major >= 0 && lightIndex >= 2 * (major + 1) && 2 * (major + 1) <= LIGHTS_THAT_COUNT;
}

Routine Ted01FreeSpins::playReelsStopped()
{
    const SlotEngine::Reels reels = engine ? engine->getReelArray() : SlotEngine::Reels{};
    if (engine && engine->getSymbolCount(TRIGGER) >= 1 && lightIndex < wildLights.count()) {
        // Filled before the first wait, so the flights do not depend on visibleSymbols staying the
        // same.
        List<Shared<SlotSymbol>> triggers;
        if (reels.hasIndex(TRIGGER_REEL) && reels[TRIGGER_REEL]) {
            for (const Shared<SlotSymbol>& symbol : reels[TRIGGER_REEL]->visibleSymbols) {
                if (symbol && symbol->name.find(TRIGGER) != std::string::npos)
                    triggers.push_back(symbol);
            }
        }
        Audio::play(LIGHTS_VO);

        for (const Shared<SlotSymbol>& symbol : triggers) {
            // Tested again for each symbol because each flight raises the count: with seven lights
            // lit and two triggers, the first lights the eighth and the second is skipped.
            if (lightIndex >= LIGHTS_THAT_COUNT || !wildLights.hasIndex(lightIndex))
                continue;
            const Ref<SceneObject>& light = wildLights[lightIndex];
            if (trailEffect && light) {
                Vec3 start = trailEffect->transform()->position();
                if (const Ref<SceneObject> shown = symbol->sceneObject(); shown && reelCamera && widgetCamera) {
                    Vec3 onScreen = reelCamera->worldToViewportPoint(shown->transform()->position());
                    onScreen.z = 0;
                    // The point comes back at the camera's own depth: the trail keeps the meter's, or its flight
                    // would spend its speed on the way out of the screen and crawl across it for seconds.
                    const Vec3 over = widgetCamera->viewportToWorldPoint(onScreen);
                    start = {over.x, over.y, start.z};
                }
                trailEffect->transform()->setPosition(start);
                trailEffect->setActive(true);
                Audio::play(VALUE_MOVE);
                // The target is the light's local position, so the trail lands on the light only
                // if both objects' parents share one space.
                Tween::moveTo(trailEffect, light->transform()->localPosition(),
                    {.speed = tweenSpeed, .ease = Ease::Linear, .local = true});
                while (trailEffect && Tween::count(trailEffect) > 0)
                    co_yield RuxoWaitForEndOfFrame();
            }
            Audio::play(VALUE_LAND);
            co_yield RuxoWaitForSeconds(LANDING_WAIT);

            if (trailEffect)
                trailEffect->setActive(false);
            if (light)
                light->setActive(true);
            // lightIndex does not count this light yet, so both lights of a pair give the same
            // box: 2 and 3 both halve to 1, which is x 41.2 by default.
            if (boxPresenterEffect && boxPresenterXValues.hasIndex(lightIndex / 2)) {
                const Ref<Transform> box = boxPresenterEffect->transform();
                const Vec3 at = box->position();
                box->setPosition({boxPresenterXValues[lightIndex / 2], at.y, at.z});
                boxPresenterEffect->setActive(true);
            }

            // Raised before the lookup, which takes the number of lights lit. Going from 3 to 4
            // gives M2, and marker is 4 / 2 - 1 = 1, the same index as in possibleWilds.
            ++lightIndex;
            const std::string major = majorCompletedAt(lightIndex);
            if (!major.empty() && !permanentWildReels.contains(major)) {
                const int marker = lightIndex / 2 - 1;
                if (topWildOverlays.hasIndex(marker) && topWildOverlays[marker])
                    topWildOverlays[marker]->setActive(true);
                if (topWildAnimators.hasIndex(marker) && topWildAnimators[marker])
                    topWildAnimators[marker]->play(TOP_WILD_ANIM_NAME);
                permanentWildReels.push_back(major);
                Audio::play(WILD_REVEAL_SOUND);
            }
        }
        co_yield RuxoWaitForSeconds(AFTER_FLIGHTS_WAIT);
        if (boxPresenterEffect)
            boxPresenterEffect->setActive(false);
    }

    // A major shows wild on this spin's reels only when the spin's last light completed it.
    if (lightIndex != lastLightIndex) {
        // With one light before the spin, one trigger ends at 2 and shows M1, while two end at 3,
        // an odd count, and show nothing here. Without the comparison above, a count resting at 2
        // would show M1 again after a spin that lit nothing.
        if (const std::string major = majorCompletedAt(lightIndex); !major.empty())
            showWilds(major, 0);
    }
    lastLightIndex = lightIndex;
    // Goes straight to ReelGame, past any override in FreeSpinGame.
    ReelGame::reelsStoppedCallback();
}

} // namespace casino
