/*
 * Looks up the wheel's final angle in a list indexed by the round's win index, and keeps that list
 * as long as the wheel has slices when their number changes.
 */
#include "bonus/modular/modules/wheel/WheelGameSetCustomWheelStopsModule.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(WheelGameSetCustomWheelStopsModule, WheelGameModule);

void WheelGameSetCustomWheelStopsModule::describe(Description<WheelGameSetCustomWheelStopsModule>& type)
{
    type.field("customAngles", &WheelGameSetCustomWheelStopsModule::customAngles);
}

float WheelGameSetCustomWheelStopsModule::executeSetCustomAngleForFinalStop(
    Shared<ModularChallengeGameOutcomeRound> currentRound)
{
    // A missing round or one without entries becomes -1, so it takes the same error path as an
    // index past the end. With 12 angles, index 11 is the last one accepted.
    const int winIndex =
        currentRound && currentRound->entryCount() > 0 ? (*currentRound->entries)[0]->wheelWinIndex() : -1;
    if (winIndex >= 0 && winIndex < customAngles.count())
        return customAngles[winIndex];
    logError(formatText("modularChallengeGameOutcome.wheelWinIndex ({0}) is out of range in customAngles ({1})",
        winIndex, customAngles.count()));
    return -1;
}

// Works at the end of the list only, so the angles of the remaining indexes survive: going from 8
// slices to 10 adds two zeros.
void WheelGameSetCustomWheelStopsModule::executeOnNumberOfWheelSlicesChanged(int newSize)
{
    while (customAngles.count() < newSize)
        customAngles.push_back(0);
    while (customAngles.count() > newSize)
        customAngles.pop_back();
}

} // namespace casino
