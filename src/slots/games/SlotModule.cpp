/*
 * Sets up a module and supplies the few base hooks that do more than return a default. Creation
 * stores the ReelGame found beside the module and destroys the module when the game it needs is
 * missing. A derived onCreate that skips this one leaves reelGame unset.
 */
#include "slots/games/SlotModule.h"

#include "platform/base/TypeName.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"

namespace casino {

namespace {

void reportUnconnectedHook()
{
    logError("This game from the RNX sync and hasn't been hooked up properly yet");
}

} // namespace

REGISTER_COMPONENT(SlotModule, RuxoCoroutineBehaviour);

void SlotModule::describe(Description<SlotModule>& type)
{
    type.field("freeSpinGameRequired", &SlotModule::freeSpinGameRequired);
}

void SlotModule::onCreate()
{
    // The class is polymorphic, so typeid(*this) names the derived module and the log tells which
    // feature was dropped.
    const auto leaveForLackOf = [this](const std::string& what) {
        logError("No " + what + " found for " + typeName(typeid(*this)) + " - Destroying script.");
        destroy(this);
    };

    reelGame = component<ReelGame>();
    if (!reelGame)
        leaveForLackOf("ReelGame component");
    // Creation goes on after a failed first check, so reelGame is tested again before it is
    // dereferenced.
    if (freeSpinGameRequired && !(reelGame && reelGame->isFreeSpinGame()))
        leaveForLackOf("FreeSpinGame type");
}

Routine SlotModule::executeAfterPaylinesCallback(bool)
{
    co_yield nextFrame;
}

float SlotModule::executeRollupSoundLengthOverride(const std::string&)
{
    // Reached when a module says yes to the test but does not override this action.
    logWarning("Calling the base function of executeRollupSoundLengthOverride, if the defualt value is desired "
               "needsToExecuteRollupSoundLengthOverride should return false.");
    return -1;
}

bool SlotModule::needsToExecuteOnBonusGameCreatedSync()
{
    reportUnconnectedHook();
    return false;
}

Routine SlotModule::executeOnBonusGameCreatedSync()
{
    reportUnconnectedHook();
    // The co_return makes this function a coroutine, which ends here without waiting for a frame.
    co_return;
}

bool SlotModule::needsToExecuteOnBonusGameEndedSync()
{
    reportUnconnectedHook();
    return false;
}

Routine SlotModule::executeOnBonusGameEndedSync()
{
    reportUnconnectedHook();
    co_return;
}

} // namespace casino
