/*
 * Plays a light meter on top of the base's free spins. When the reels stop, playReelsStopped looks
 * for a trigger on one reel, flies a trail to the next light and switches it on. lightIndex is the
 * shared state: both the number of lights lit and the index of the next one. At 2, 4, 6 and 8
 * lights a symbol is unlocked, and getSymbolInstance reads the same count through isUnlocked to
 * show later instances as wild.
 */
#include "games/razere01/RazereBaileyFreeSpins.h"

#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/render/Camera.h"
#include "platform/render/Particles.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/tweens/PositionTween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(RazereBaileyFreeSpins, FreeSpinGame);

namespace {

constexpr const char* TRIGGER = "TW";
constexpr float OUT_OF_VIEW_X = 1000;
constexpr float WARM_UP_TIME = 2.5f;
constexpr float WILD_ANIM_TIME = 2.0f;
constexpr float BOX_PRESENTER_TIME = 2.5f;

void placeAt(const Ref<SceneObject>& object, Vec3 position)
{
    if (object)
        object->transform()->setPosition(position);
}

} // namespace

void RazereBaileyFreeSpins::describe(Description<RazereBaileyFreeSpins>& type)
{
    type.field("reelCamera", &RazereBaileyFreeSpins::reelCamera)
        .field("backgroundCamera", &RazereBaileyFreeSpins::backgroundCamera)
        .field("boxPresenterEffect", &RazereBaileyFreeSpins::boxPresenterEffect)
        .field("trailEffect", &RazereBaileyFreeSpins::trailEffect)
        .field("symbolWildAnim", &RazereBaileyFreeSpins::symbolWildAnim)
        .field("wildAnticipation", &RazereBaileyFreeSpins::wildAnticipation)
        .field("wildSheen", &RazereBaileyFreeSpins::wildSheen)
        .field("wildOverlays", &RazereBaileyFreeSpins::wildOverlays)
        .field("wildLights", &RazereBaileyFreeSpins::wildLights);
}

std::string RazereBaileyFreeSpins::symbolUnlockedAt(int lights)
{
    switch (lights) {
    case 2:
        return "M1";
    case 4:
        return "M2";
    case 6:
        return "M3";
    case 8:
        return "M4";
    default:
        return {};
    }
}

// Walks the even counts up to lightIndex: at 5 lights it tries 2 and 4, so M1 and M2 are unlocked
// and M3 is not.
bool RazereBaileyFreeSpins::isUnlocked(const std::string& name) const
{
    for (int lights = 2; lights <= lightIndex; lights += 2) {
        if (name == symbolUnlockedAt(lights))
            return true;
    }
    return false;
}

void RazereBaileyFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    // The lights' camera is looked up by the layer of the first light: layer 5 gives the mask 1 <<
    // 5 = 32. Without a first light, widgetCamera stays as it was.
    if (!wildLights.empty() && wildLights[0])
        widgetCamera = CommonSceneObject::getCameraByBitMask(1 << wildLights[0]->layer());
    for (const Ref<SceneObject>& light : wildLights)
        setActive(light, false);
    StartCoroutine(correctAnim());
}

Ref<SymbolAnimator> RazereBaileyFreeSpins::getSymbolInstance(
    const std::string& name, int columnIndex, bool forceNewInstance)
{
    const Ref<SymbolAnimator> instance = FreeSpinGame::getSymbolInstance(name, columnIndex, forceNewInstance);
    if (instance && columnIndex >= 2 && isUnlocked(name))
        instance->showWild();
    return instance;
}

Routine RazereBaileyFreeSpins::correctAnim()
{
    // Shown once out of view, so that its first showing on the meter does not stall.
    if (boxPresenterEffect) {
        const Vec3 at = boxPresenterEffect->transform()->position();
        // Only x is changed, and it stays out of view until playReelsStopped sets it from
        // boxPresenterXValues.
        boxPresenterEffect->transform()->setPosition({OUT_OF_VIEW_X, at.y, at.z});
    }
    setActive(boxPresenterEffect, true);
    co_yield RuxoWaitForSeconds(WARM_UP_TIME);
    setActive(boxPresenterEffect, false);
}

// The base's callback is not called here: every path through playReelsStopped ends by calling it
// once, after its effects, and a new way out must do so too.
void RazereBaileyFreeSpins::reelsStoppedCallback()
{
    StartCoroutine(playReelsStopped());
}

// A trigger that switches on a light holds the spin for 1 + 1.5 + 1.5 = 4 seconds; one that also
// unlocks a symbol adds 2 + 2.5, which makes 8.5.
Routine RazereBaileyFreeSpins::playReelsStopped()
{
    Shared<SlotSymbol> trigger;
    for (const Shared<SlotSymbol>& symbol : engine->getVisibleSymbolsAt(REEL_WITH_TW_SYMBOLS)) {
        if (symbol && containsText(symbol->name, TRIGGER)) {
            trigger = symbol;
            break;
        }
    }
    if (!trigger) {
        FreeSpinGame::reelsStoppedCallback();
        co_return;
    }
    Audio::play(TW_HIT);
    // With the meter full, the hit sound is all that a trigger brings. The check also keeps the
    // indexing of wildLights below in range.
    if (lightIndex >= wildLights.count()) {
        FreeSpinGame::reelsStoppedCallback();
        co_return;
    }

    const Ref<SymbolAnimator> animator = trigger->getAnimator();
    const Vec3 p = animator ? animator->transform()->position() : Vec3{};
    // The symbol, the light and the trail can each have their own camera, so points pass between
    // them as viewport positions: (0.5, 0.5) is the middle of the view for each.
    Vec3 start = reelCamera ? reelCamera->worldToViewportPoint(p) : p;
    Vec3 end = start;
    if (const Ref<SceneObject> light = wildLights[lightIndex]) {
        const Vec3 lightAt = light->transform()->position();
        end = widgetCamera ? widgetCamera->worldToViewportPoint({lightAt.x, lightAt.y, start.z}) : lightAt;
    }
    if (backgroundCamera)
        end = backgroundCamera->viewportToWorldPoint(end);

    placeAt(wildAnticipation, p);
    setActive(wildAnticipation, true);
    co_yield RuxoWaitForSeconds(TIME_FOR_WILD_ANIMATION);
    setActive(wildAnticipation, false);
    placeAt(wildSheen, p);
    setActive(wildSheen, true);
    co_yield RuxoWaitForSeconds(TIME_FOR_WILD_SHEEN);

    setActive(wildSheen, false);
    // start takes the same step as end did above, so that the trail runs between two points of one
    // space.
    if (backgroundCamera)
        start = backgroundCamera->viewportToWorldPoint(start);
    if (trailEffect) {
        placeAt(trailEffect, start);
        trailEffect->setActive(true);
        PositionTween::begin(trailEffect, TIME_TO_MOVE_TRAIL_EFFECT, end);
    }
    Audio::play(VALUE_MOVE);
    Audio::play(TW_HONK);
    Audio::playWithDelay(VALUE_LAND, TIME_TO_MOVE_TRAIL_EFFECT);
    co_yield RuxoWaitForSeconds(TIME_TO_MOVE_TRAIL_EFFECT + TIME_TO_KEEP_TRAIL_EFFECT);

    if (trailEffect) {
        trailEffect->setActive(false);
        // The trail has just been switched off, so the search must include inactive objects.
        // Clearing keeps old particles out of the next trail.
        for (const Ref<Particles>& particles : trailEffect->componentsInChildren<Particles>(Include::Inactive))
            particles->clear();
    }
    setActive(wildLights[lightIndex], true);
    if (boxPresenterXValues.hasIndex(lightIndex / 2) && boxPresenterEffect) {
        const Vec3 at = boxPresenterEffect->transform()->position();
        boxPresenterEffect->transform()->setPosition({boxPresenterXValues[lightIndex / 2], at.y, at.z});
        if (symbolWildAnim)
            symbolWildAnim->transform()->setPosition(boxPresenterEffect->transform()->position());
    }
    // Up to here lightIndex names the light being lit, from here on the number lit. The fourth
    // trigger finds 3, places the box at entry 3 / 2 = 1, raises the count to 4, unlocks M2 and
    // switches on overlay 4 / 2 - 1 = 1.
    ++lightIndex;

    const std::string unlocked = symbolUnlockedAt(lightIndex);
    if (unlocked.empty()) {
        FreeSpinGame::reelsStoppedCallback();
        co_return;
    }
    permanentWildReels.push_back(unlocked);
    setActive(symbolWildAnim, true);
    co_yield RuxoWaitForSeconds(WILD_ANIM_TIME);
    setActive(symbolWildAnim, false);
    setActive(boxPresenterEffect, true);
    co_yield RuxoWaitForSeconds(BOX_PRESENTER_TIME);
    setActive(boxPresenterEffect, false);
    if (wildOverlays.hasIndex(lightIndex / 2 - 1))
        setActive(wildOverlays[lightIndex / 2 - 1], true);
    showWilds(unlocked, 0);
    FreeSpinGame::reelsStoppedCallback();
}

} // namespace casino
