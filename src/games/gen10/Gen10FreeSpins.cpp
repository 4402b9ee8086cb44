/*
 * Adds a growing set of wild symbols to the free spins. Before the reels stop,
 * `preReelsStopSpinning` looks for a mutation target; if there is one, `doWilds` plays the moon,
 * adds the symbol to `activeWilds`, flies its picture to the top row and then hands the outcome to
 * the engine. `getSymbolInstance` consults that same list, so a symbol must be in it before the
 * reels land.
 */
#include "games/gen10/Gen10FreeSpins.h"

#include "bonus/BonusGamePresenter.h"
#include "games/gen10/Gen10FreeSpinSymbolIndicator.h"
#include "games/gen10/Gen10MoonEffect.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/SlotEngine.h"
#include "slots/modules/expansion/WildOverlayTransformModule.h"

namespace casino {

REGISTER_COMPONENT(Gen10FreeSpins, FreeSpinGame);

namespace {

constexpr const char* M1_TALL_NAME = "M1-2A";

} // namespace

void Gen10FreeSpins::describe(Description<Gen10FreeSpins>& type)
{
    type.field("moonEffect", &Gen10FreeSpins::moonEffect)
        .field("flyTopPoints", &Gen10FreeSpins::flyTopPoints)
        .field("symbolIndicatorTemplate", &Gen10FreeSpins::symbolIndicatorTemplate)
        .field("TIME_TO_FLY_TO_SYMBOL_AT_TOP", &Gen10FreeSpins::TIME_TO_FLY_TO_SYMBOL_AT_TOP)
        .field("FREESPIN_SUMMARY_VO_DELAY", &Gen10FreeSpins::FREESPIN_SUMMARY_VO_DELAY)
        .field("SYMBOL_INDICATOR_M1_SCALE", &Gen10FreeSpins::SYMBOL_INDICATOR_M1_SCALE)
        .field("SYMBOL_INDICATOR_OTHER_SCALE", &Gen10FreeSpins::SYMBOL_INDICATOR_OTHER_SCALE);
}

void Gen10FreeSpins::initFreespins()
{
    // Switched off ahead of the base call, so the base set-up already runs without it.
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->useMultiplier = false;
    FreeSpinGame::initFreespins();
}

Routine Gen10FreeSpins::preReelsStopSpinning()
{
    // The check for an empty name keeps a blank entry out of `activeWilds`.
    if (mutationManager && !mutationManager->mutations.empty()
        && !WildOverlayTransformModule::readMutationTarget(*this).empty())
        co_yield StartCoroutine(doWilds());
    co_yield StartCoroutine(FreeSpinGame::preReelsStopSpinning());
}

void Gen10FreeSpins::gameEnded()
{
    Audio::playWithDelay(Audio::soundMap(SUMMARY_VO_KEY), FREESPIN_SUMMARY_VO_DELAY);
    FreeSpinGame::gameEnded();
}

Ref<SymbolAnimator> Gen10FreeSpins::getSymbolInstance(const std::string& name, int columnIndex, bool forceNewInstance)
{
    // The whole list is searched, not just this spin's target, which is how symbols from earlier
    // spins stay wild.
    return WildOverlayTransformModule::getSymbolInstance(
        name, [&](const std::string& serverName) { return activeWilds.contains(serverName); },
        [&](const std::string& made) { return FreeSpinGame::getSymbolInstance(made, columnIndex, forceNewInstance); });
}

int Gen10FreeSpins::iconIndexOf(const std::string& symbolName)
{
    if (symbolName == M1_TALL_NAME)
        return 0;
    // This tests whether a number exists, not its value, so "M2" passes with its 0. It also
    // shields `stoi` below, which throws on text without leading digits. "M4" gives 3 and "F9"
    // gives 8.
    if (!Gen10MoonEffect::moonNumberOf(symbolName))
        return -1;
    // "M2" to "F9": the digits after the letter, from 1.
    return std::stoi(symbolName.substr(1)) - 1;
}

Routine Gen10FreeSpins::doWilds()
{
    mutationTarget = WildOverlayTransformModule::readMutationTarget(*this);
    if (moonEffect)
        co_yield StartCoroutine(moonEffect->playMoonFeature(mutationTarget));

    activeWilds.push_back(mutationTarget);
    // Only the moon goes here; the shroud stays up behind the flying picture until `hideFeature`
    // below.
    if (moonEffect)
        moonEffect->hideFeatureAnimation();

    // A symbol with no place in the row has nothing to fly to: the moon has said so already.
    const int iconIndex = iconIndexOf(mutationTarget);
    // The wild is already recorded, so a missing place or template costs just the flight, and the
    // spin still gets its outcome.
    if (iconIndex >= 0 && flyTopPoints.hasIndex(iconIndex) && symbolIndicatorTemplate) {
        const Ref<SceneObject> made = instantiate(symbolIndicatorTemplate, transform());
        made->transform()->setLocalPosition({0, 0, 0});
        made->setActive(true);
        const Ref<Gen10FreeSpinSymbolIndicator> indicator = made->component<Gen10FreeSpinSymbolIndicator>();
        indicator->setParticleTrailVisible(true);
        indicator->playSymbolAnimation(mutationTarget);

        const float scale = mutationTarget == M1_TALL_NAME ? SYMBOL_INDICATOR_M1_SCALE : SYMBOL_INDICATOR_OTHER_SCALE;
        const Vec3 top = flyTopPoints[iconIndex]->transform()->position();
        // The picture keeps its own depth, so it moves in x and y alone.
        const Vec3 target{top.x, top.y, made->transform()->position().z};

        Audio::play(INDICATOR_TRAVEL_SOUND);
        // Move, scaling and the wait below share one duration, so the arrival sound falls as the
        // picture reaches its place.
        Tween::moveTo(made, target, {.time = TIME_TO_FLY_TO_SYMBOL_AT_TOP, .ease = Ease::InOutQuad});
        Tween::scaleTo(made, Vec3{scale, scale, 1}, {.time = TIME_TO_FLY_TO_SYMBOL_AT_TOP, .ease = Ease::InOutQuad});
        co_yield RuxoWaitForSeconds(TIME_TO_FLY_TO_SYMBOL_AT_TOP);

        Audio::play(INDICATOR_ARRIVE_SOUND);
        indicator->setParticleTrailVisible(false);
    }
    if (moonEffect)
        moonEffect->hideFeature();
    engine->setOutcome(outcome);
}

} // namespace casino
