/*
 * Pairs a forced outcome with the kind of event it stands for, as one entry of a machine's list.
 * The enum gives the kind, ENUM_NAMES repeats its enumerators by name, and the struct holds both
 * parts with a flag and a note.
 */
#pragma once

#include "slots/games/forced/ForcedOutcome.h"

namespace casino {

// The values are implicit, from 0 for FREESPIN_FORCED_OUTCOME to 17 for FEATURE_9_FORCED_OUTCOME,
// so an enumerator inserted in the middle shifts all that follow it.
enum class ForcedOutcomeTypeEnum {
    FREESPIN_FORCED_OUTCOME,
    CHALLENGE_FORCED_OUTCOME,
    OTHER_BONUS_FORCED_OUTCOME,
    SCATTER_BONUS_FORCED_OUTCOME,
    SECONDARY_SCATTER_BONUS_FORCED_OUTCOME,
    MUTATION_FORCED_OUTCOME,
    SECONDARY_MUTATION_FORCED_OUTCOME,
    BIG_WIN_FORCED_OUTCOME,
    FEATURE_0_FORCED_OUTCOME,
    FEATURE_1_FORCED_OUTCOME,
    FEATURE_2_FORCED_OUTCOME,
    FEATURE_3_FORCED_OUTCOME,
    FEATURE_4_FORCED_OUTCOME,
    FEATURE_5_FORCED_OUTCOME,
    FEATURE_6_FORCED_OUTCOME,
    FEATURE_7_FORCED_OUTCOME,
    FEATURE_8_FORCED_OUTCOME,
    FEATURE_9_FORCED_OUTCOME,
};
// Repeats the enumerators in the order of the declaration; a new one has to be added in both
// places.
ENUM_NAMES(ForcedOutcomeTypeEnum, FREESPIN_FORCED_OUTCOME, CHALLENGE_FORCED_OUTCOME, OTHER_BONUS_FORCED_OUTCOME,
    SCATTER_BONUS_FORCED_OUTCOME, SECONDARY_SCATTER_BONUS_FORCED_OUTCOME, MUTATION_FORCED_OUTCOME,
    SECONDARY_MUTATION_FORCED_OUTCOME, BIG_WIN_FORCED_OUTCOME, FEATURE_0_FORCED_OUTCOME, FEATURE_1_FORCED_OUTCOME,
    FEATURE_2_FORCED_OUTCOME, FEATURE_3_FORCED_OUTCOME, FEATURE_4_FORCED_OUTCOME, FEATURE_5_FORCED_OUTCOME,
    FEATURE_6_FORCED_OUTCOME, FEATURE_7_FORCED_OUTCOME, FEATURE_8_FORCED_OUTCOME, FEATURE_9_FORCED_OUTCOME);

/// A forced outcome as a machine's template lists it.
struct SerializedForcedOutcomeData {
    SerializedForcedOutcomeData() = default;
    SerializedForcedOutcomeData(ForcedOutcomeTypeEnum type, Shared<ForcedOutcome> outcome);

    static void describe(Description<SerializedForcedOutcomeData>& type);

    ForcedOutcomeTypeEnum forcedOutcomeType = ForcedOutcomeTypeEnum::FREESPIN_FORCED_OUTCOME;
    // Null in a default-constructed entry until it is filled in.
    Shared<ForcedOutcome> forcedOutcome;
    /// The automated player leaves this one out.
    bool isIgnoredBySkarrow = false;
    std::string note;
};

} // namespace casino
