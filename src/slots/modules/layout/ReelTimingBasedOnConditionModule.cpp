/*
 * Decides whether a stopping reel uses INITIAL_REEL_DELAY. The reel must pass the id and layer
 * filters, and then the configured condition must hold; it is judged again at each query, so a
 * change in the game's mode or in an object's active state counts from the next one.
 */
#include "slots/modules/layout/ReelTimingBasedOnConditionModule.h"

#include "platform/templates/Description.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/games/FreeSpinGame.h"

namespace casino {

REGISTER_COMPONENT(ReelTimingBasedOnConditionModule, SlotModule);

void ReelTimingBasedOnConditionModule::describe(Description<ReelTimingBasedOnConditionModule>& type)
{
    type.field("reelID", &ReelTimingBasedOnConditionModule::reelID)
        .field("layer", &ReelTimingBasedOnConditionModule::layer)
        .field("INITIAL_REEL_DELAY", &ReelTimingBasedOnConditionModule::INITIAL_REEL_DELAY)
        .field("condition", &ReelTimingBasedOnConditionModule::condition)
        .field("sceneObjectArray", &ReelTimingBasedOnConditionModule::sceneObjectArray);
}

// The game is looked up only for the endless mode conditions. If it is not a free spin game the
// reference stays null, and both of those conditions are then false.
void ReelTimingBasedOnConditionModule::onCreate()
{
    SlotModule::onCreate();
    if (condition == TimingCondition::EndlessModeFalse || condition == TimingCondition::EndlessModeTrue)
        freeSpinGame = reelGame.as<FreeSpinGame>();
}

bool ReelTimingBasedOnConditionModule::shouldReplaceDelaySpecificReelStop(const Shared<SlotReel>& stopReel)
{
    if (reelID != -1 && reelID != stopReel->reelID)
        return false;
    if (layer != -1 && layer != stopReel->layer)
        return false;
    return holds(stopReel);
}

bool ReelTimingBasedOnConditionModule::holds(const Shared<SlotReel>& stopReel) const
{
    // A condition that cannot be judged keeps the outcome's own pause.
    switch (condition) {
    case TimingCondition::EndlessModeFalse:
        return freeSpinGame && !freeSpinGame->endlessMode;
    case TimingCondition::EndlessModeTrue:
        return freeSpinGame && freeSpinGame->endlessMode;
    case TimingCondition::SceneObjectArrayIndexedByReelID: {
        // Ids count from one, so reel 3 is governed by entry 2; an id outside the list or an empty
        // entry counts as not holding.
        const int entry = stopReel->reelID - 1;
        return entry >= 0 && entry < sceneObjectArray.count() && sceneObjectArray[entry]
            && sceneObjectArray[entry]->isActive();
    }
    }
    return false;
}

} // namespace casino
