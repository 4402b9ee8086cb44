/*
 * Pairs each kind of forced result with its own table and a method that passes that table to
 * forceOutcome, which the deriving class supplies. The tables start empty and are filled from
 * outside this class.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

// Declared only, which is enough for the tables' type. Code that creates or reads an outcome must
// include its full definition.
class ForcedOutcome;
struct SerializedForcedOutcomeData;

/// Game key to outcome.
using ForcedOutcomeTable = OrderedMap<std::string, Shared<ForcedOutcome>>;

/// The results that a tester can make a base game land, with a table for each kind.
class ForcedOutcomeTables {
public:
    // Receives the whole table, so the implementation picks the entry. A table may be empty or
    // lack the running game's key, and the implementation has to allow for both.
    virtual void forceOutcome(const ForcedOutcomeTable& outcomes) = 0;

    void forceFreeSpin() { forceOutcome(freeSpinForcedOutcomes); }
    // Uses the challenge table; the other bonus kinds have tables of their own.
    void forceBonus() { forceOutcome(challengeForcedOutcomes); }
    void forceOtherBonus() { forceOutcome(otherBonusForcedOutcomes); }
    void forceScatterBonus() { forceOutcome(scatterBonusForcedOutcomes); }
    void forceSecondaryScatterBonus() { forceOutcome(secondaryScatterBonusForcedOutcomes); }
    void forceMutation() { forceOutcome(mutationForcedOutcomes); }
    void forceSecondaryMutation() { forceOutcome(secondaryMutationForcedOutcomes); }
    void forceBigWin() { forceOutcome(bigWinForcedOutcomes); }
    // The numbered features have no fixed meaning here: what one forces depends on what was put
    // into its table.
    void forceFeature0() { forceOutcome(feature0ForcedOutcomes); }
    void forceFeature1() { forceOutcome(feature1ForcedOutcomes); }
    void forceFeature2() { forceOutcome(feature2ForcedOutcomes); }
    void forceFeature3() { forceOutcome(feature3ForcedOutcomes); }
    void forceFeature4() { forceOutcome(feature4ForcedOutcomes); }
    void forceFeature5() { forceOutcome(feature5ForcedOutcomes); }
    void forceFeature6() { forceOutcome(feature6ForcedOutcomes); }
    void forceFeature7() { forceOutcome(feature7ForcedOutcomes); }
    void forceFeature8() { forceOutcome(feature8ForcedOutcomes); }
    void forceFeature9() { forceOutcome(feature9ForcedOutcomes); }

    // A table that a machine leaves unfilled is still passed on, as an empty map.
    ForcedOutcomeTable freeSpinForcedOutcomes;
    ForcedOutcomeTable challengeForcedOutcomes;
    ForcedOutcomeTable otherBonusForcedOutcomes;
    ForcedOutcomeTable scatterBonusForcedOutcomes;
    ForcedOutcomeTable secondaryScatterBonusForcedOutcomes;
    ForcedOutcomeTable mutationForcedOutcomes;
    ForcedOutcomeTable secondaryMutationForcedOutcomes;
    ForcedOutcomeTable bigWinForcedOutcomes;
    ForcedOutcomeTable feature0ForcedOutcomes;
    ForcedOutcomeTable feature1ForcedOutcomes;
    ForcedOutcomeTable feature2ForcedOutcomes;
    ForcedOutcomeTable feature3ForcedOutcomes;
    ForcedOutcomeTable feature4ForcedOutcomes;
    ForcedOutcomeTable feature5ForcedOutcomes;
    ForcedOutcomeTable feature6ForcedOutcomes;
    ForcedOutcomeTable feature7ForcedOutcomes;
    ForcedOutcomeTable feature8ForcedOutcomes;
    ForcedOutcomeTable feature9ForcedOutcomes;

protected:
    // Protected, so nobody can delete an object through this type. That is why it need not be
    // virtual.
    ~ForcedOutcomeTables() = default;
};

} // namespace casino
