/*
 * Builds symbols through the same helper as Ani04, but counts a name as wild when the module's
 * activeWilds contains it, so several symbols can be wild at once. The set-up also replaces the
 * mutation manager with one that carries mutations from spin to spin.
 */
#include "games/ani04/Ani04FreeSpins.h"

#include "bonus/BonusGamePresenter.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/modules/expansion/WildOverlayTransformModule.h"

namespace casino {

REGISTER_COMPONENT(Ani04FreeSpins, FreeSpinGame);

void Ani04FreeSpins::describe(Description<Ani04FreeSpins>& type)
{
    type.field("wildOverlayTransformModule", &Ani04FreeSpins::wildOverlayTransformModule)
        .field("FREESPIN_SUMMARY_VO_DELAY", &Ani04FreeSpins::FREESPIN_SUMMARY_VO_DELAY);
}

void Ani04FreeSpins::initFreespins()
{
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->useMultiplier = false;
    // The wilds of earlier spins stay in force, so their mutations are kept from one outcome to the next.
    mutationManager = makeShared<MutationManager>(true);
    // Follows the replacement above, so the base set-up already finds the manager that keeps its
    // mutations.
    FreeSpinGame::initFreespins();
}

void Ani04FreeSpins::gameEnded()
{
    // Scheduled before the base class ends the game. The delay comes from the template and is one
    // second by default.
    Audio::playWithDelay(Audio::soundMap(FREE_SPIN_SUMMARY_VO_KEY), FREESPIN_SUMMARY_VO_DELAY);
    FreeSpinGame::gameEnded();
}

Ref<SymbolAnimator> Ani04FreeSpins::getSymbolInstance(const std::string& name, int columnIndex, bool forceNewInstance)
{
    const Ref<WildOverlayTransformModule>& module = wildOverlayTransformModule;
    return WildOverlayTransformModule::getSymbolInstance(
        name, [&](const std::string& serverName) { return module && module->activeWilds.contains(serverName); },
        [&](const std::string& made) { return FreeSpinGame::getSymbolInstance(made, columnIndex, forceNewInstance); });
}

} // namespace casino
