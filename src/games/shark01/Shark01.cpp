/*
 * Runs the reshuffle through one Tornado, which update builds as soon as the engine has reels and
 * then steps on later frames. A screen shake starts ahead of the reshuffle and is held in
 * shakeCoroutine; bonusAfterRollup or the next prespin ends it, whichever comes first. Until the
 * Tornado exists, startReshuffle can only log an error and leave the reels as they are.
 */
#include "games/shark01/Shark01.h"

#include "media/audio/Audio.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/ReelHelpers.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "ui/effects/CommonEffects.h"

namespace casino {

REGISTER_COMPONENT(Shark01, ReshuffleGame);

namespace {

constexpr int BONUS_SOUND_REEL = 4;
constexpr float SHAKE_ROTATION = 0.05f;

} // namespace

void Shark01::describe(Description<Shark01>& type)
{
    type.field("tornadoObject", &Shark01::tornadoObject)
        .field("tornadoParticle", &Shark01::tornadoParticle)
        .field("objectsToShake", &Shark01::objectsToShake);
}

void Shark01::onCreate()
{
    ReshuffleGame::onCreate();
    tornadoForcedOutcomesWithPayline = forcedTable("shark01", FORCED_TIER, {1, 2, 3, 2, 1});
    tornadoForcedOutcomesWithoutPayline = forcedTable("shark01", FORCED_TIER, {1, 2, 4, 2, 1});
}

void Shark01::update()
{
    ReshuffleGame::update();
    if (tornado) {
        tornado->update();
        return;
    }
    // The reels are laid a frame or more after the game is made.
    if (!engine || !tornadoObject)
        return;
    SlotEngine::Reels reels = engine->getReelArray();
    // An empty reel list leaves tornado null, so the next frame tries again. Once it is set, the
    // early return above keeps a second one from being made.
    if (!reels.empty())
        tornado = makeShared<Tornado>(tornadoObject, tornadoParticle, std::move(reels));
}

Routine Shark01::prespin()
{
    co_yield StartCoroutine(ReelGame::prespin());
    // A rumble whose reshuffle never came stops with the next spin.
    stopRumble();
}

void Shark01::stopRumble()
{
    if (!shakeCoroutine)
        return;
    StopCoroutine(shakeCoroutine);
    // Clearing the handle makes a repeated call return at the test above.
    shakeCoroutine = nullptr;
    // A shake stopped midway can leave an object tilted. The angles go to zero, not to a
    // remembered pose, so the objects listed must rest at zero local rotation.
    for (const Ref<SceneObject>& object : objectsToShake) {
        if (object)
            object->transform()->setLocalEulerAngles(Vec3::zero());
    }
}

void Shark01::playPrereshuffleEffects()
{
    Audio::play(PRETORNADO_SOUND);
    shakeCoroutine = StartCoroutine(CommonEffects::shakeScreen(objectsToShake, SHAKE_ROTATION, SHAKE_ROTATION));
}

Routine Shark01::bonusAfterRollup(Shared<JSON> bonusPoolsJson, int64_t basePayout, int64_t bonusPayout,
    RollupDelegate rollupDelegate, bool doBigWin, BigWinDelegate bigWinDelegate)
{
    stopRumble();
    co_yield StartCoroutine(ReshuffleGame::bonusAfterRollup(std::move(bonusPoolsJson), basePayout, bonusPayout,
        std::move(rollupDelegate), doBigWin, std::move(bigWinDelegate)));
}

Routine Shark01::startReshuffle(SymbolMatrix newSymbolMatrix)
{
    if (!tornado) {
        logError("The squall was asked to reshuffle before the reels were laid");
        co_return;
    }
    co_yield StartCoroutine(tornado->start(std::move(newSymbolMatrix)));
}

Routine Shark01::playBonusAcquiredEffects()
{
    co_yield StartCoroutine(SlotBaseGame::playBonusAcquiredEffects());
    const Shared<SlotReel> reel = ReelHelpers::reelAt(Ref<ReelGame>(this), BONUS_SOUND_REEL);
    if (!reel)
        co_return;
    // The sound goes with each matching symbol, so two BN1 symbols on this reel start BN1_SOUND
    // twice.
    for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols) {
        if (symbol->name == "BN1")
            Audio::play(BN1_SOUND);
        else if (symbol->name == "BN2")
            Audio::play(BN2_SOUND);
    }
}

void Shark01::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode, {&tornadoForcedOutcomesWithPayline, &tornadoForcedOutcomesWithoutPayline});
}

} // namespace casino
