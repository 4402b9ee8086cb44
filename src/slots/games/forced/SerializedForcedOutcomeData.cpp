/*
 * Fills an entry from a type and a shared outcome, and pairs its four fields with the names they
 * are described by.
 */
#include "slots/games/forced/SerializedForcedOutcomeData.h"

#include "platform/templates/Description.h"
#include "slots/games/forced/ForcedOutcome.h"

namespace casino {

// Leaves isIgnoredBySkarrow false and note empty, as their member initialisers set them.
SerializedForcedOutcomeData::SerializedForcedOutcomeData(ForcedOutcomeTypeEnum type, Shared<ForcedOutcome> outcome)
    : forcedOutcomeType(type)
    , forcedOutcome(std::move(outcome))
{
}

void SerializedForcedOutcomeData::describe(Description<SerializedForcedOutcomeData>& type)
{
    type.field("forcedOutcomeType", &SerializedForcedOutcomeData::forcedOutcomeType)
        .field("forcedOutcome", &SerializedForcedOutcomeData::forcedOutcome)
        .field("isIgnoredBySkarrow", &SerializedForcedOutcomeData::isIgnoredBySkarrow)
        .field("note", &SerializedForcedOutcomeData::note);
}

} // namespace casino
