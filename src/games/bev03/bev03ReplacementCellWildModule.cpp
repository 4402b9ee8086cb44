/*
 * Sends a rocket to each cell before its symbol changes and keeps a shroud over the reels while
 * the base class runs its presentation. onCreate fills a pool of inactive rockets; mutateOneSymbol
 * borrows one, flies it to the cell, gives it back and lets the base class change the symbol.
 * Routines for several cells share rocketsInFlight and activeRockets, which have to change
 * together.
 */
#include "games/bev03/bev03ReplacementCellWildModule.h"

#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(bev03ReplacementCellWildModule, ReplacementCellWildModule);

void bev03ReplacementCellWildModule::describe(Description<bev03ReplacementCellWildModule>& type)
{
    using Module = bev03ReplacementCellWildModule;
    type.field("rocketFireSoundKey", &Module::rocketFireSoundKey)
        .field("rocketBgMusicSoundKey", &Module::rocketBgMusicSoundKey)
        .field("wildRevealRocketSoundKey", &Module::wildRevealRocketSoundKey)
        .field("wild2RevealRocketSoundKey", &Module::wild2RevealRocketSoundKey)
        .field("rocketTemplate", &Module::rocketTemplate)
        .field("shroudTemplate", &Module::shroudTemplate)
        .field("maxRockets", &Module::maxRockets)
        .field("delayBeforeRocketTween", &Module::delayBeforeRocketTween)
        .field("rocketTweenTime", &Module::rocketTweenTime)
        .field("rocketStartY", &Module::rocketStartY)
        .field("rocketStartZ", &Module::rocketStartZ);
}

void bev03ReplacementCellWildModule::onCreate()
{
    // Without a template the pool stays empty, and the cells then change with no rocket.
    for (int i = 0; i < maxRockets && rocketTemplate; ++i) {
        const Ref<SceneObject> rocket = instantiate(rocketTemplate, transform());
        rocket->transform()->setPosition({0, 0, rocketStartZ});
        rocket->setActive(false);
        rocketInstances.push_back(rocket);
    }
    // The shroud is used directly, not copied, so it has to be hidden until a presentation begins.
    if (shroudTemplate)
        shroudTemplate->setActive(false);
    ReplacementCellWildModule::onCreate();
}

void bev03ReplacementCellWildModule::PlayIntroSounds()
{
    Audio::tryToPlaySoundMap(rocketFireSoundKey);
    Audio::tryToPlaySoundMap(rocketBgMusicSoundKey);
}

Routine bev03ReplacementCellWildModule::executePreReelsStopSpinning()
{
    // The animator is optional; without one the shroud is just switched on and off.
    const Ref<Animator> shroud = shroudTemplate ? shroudTemplate->component<Animator>() : nullptr;
    if (shroudTemplate)
        shroudTemplate->setActive(true);
    if (shroud)
        shroud->play("shroud_in");
    co_yield StartCoroutine(ReplacementCellWildModule::executePreReelsStopSpinning());
    if (shroud)
        shroud->play("shroud_out");
    if (shroudTemplate)
        shroudTemplate->setActive(false);
}

Routine bev03ReplacementCellWildModule::mutateOneSymbol(Shared<SlotSymbol> targetSymbol,
    Ref<SceneObject> effectTemplate, std::string symbolName, int reelIndex, int symbolIndex)
{
    Ref<SceneObject> rocket;
    // activeRockets equals the length of rocketsInFlight. With the default pool of 6, a seventh
    // cell at the same moment finds no free rocket.
    if (activeRockets < rocketInstances.count()) {
        for (const Ref<SceneObject>& candidate : rocketInstances) {
            if (candidate && !rocketsInFlight.contains(candidate)) {
                rocket = candidate;
                break;
            }
        }
    }
    // With every rocket in flight the cell is shown without one.
    if (rocket) {
        // The rocket is marked as taken before the first wait, so the routine of another cell
        // cannot choose it too.
        rocketsInFlight.push_back(rocket);
        ++activeRockets;
        const Vec3 cell = cellPosition(reelIndex, symbolIndex);
        const Ref<SceneObject> cellObject = targetSymbol->sceneObject();
        rocket->setActive(true);
        // The rocket starts in the symbol's own column, or at the cell's x if the symbol has no
        // object. With the defaults it climbs from y -10 to the cell while z stays at -25.
        rocket->transform()->setPosition(
            {cellObject ? cellObject->transform()->position().x : cell.x, rocketStartY, rocketStartZ});
        co_yield RuxoWaitForSeconds(delayBeforeRocketTween);
        co_yield RuxoTweenYieldInstruction(
            Tween::moveTo(rocket, Vec3{cell.x, cell.y, rocketStartZ}, {.time = rocketTweenTime, .ease = Ease::Linear}));
        // WD is tested first, so a name holding both codes gets the first sound; a name with
        // neither lands silently.
        if (symbolName.find("WD") != std::string::npos)
            Audio::tryToPlaySoundMap(wildRevealRocketSoundKey);
        else if (symbolName.find("W2") != std::string::npos)
            Audio::tryToPlaySoundMap(wild2RevealRocketSoundKey);
        rocket->setActive(false);
        // The rocket is given back before the symbol changes, so another cell can use it during
        // that change.
        std::erase(rocketsInFlight, rocket);
        --activeRockets;
    }
    co_yield StartCoroutine(
        ReplacementCellWildModule::mutateOneSymbol(targetSymbol, effectTemplate, symbolName, reelIndex, symbolIndex));
}

} // namespace casino
