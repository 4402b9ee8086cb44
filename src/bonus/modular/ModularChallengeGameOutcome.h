#pragma once

#include "bonus/outcomes/BaseBonusGameOutcome.h"
#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

#include <optional>

namespace casino {

class JSON;
class ModularChallengeGameOutcomeEntry;
class ModularChallengeGameOutcomeRound;
class NewBaseBonusGameOutcome;
class PickemOutcome;
class SlotOutcome;
class WheelOutcome;

/// Any of the three kinds of bonus outcome, seen alike as rounds of entries, so that a modular game's rounds and
/// modules need not care which the server sent.
class ModularChallengeGameOutcome : public BaseBonusGameOutcome {
public:
    enum class ModularChallengeGameOutcomTypeEnum {
        UNDEFINED = -1,
        PICKEM_OUTCOME_TYPE,
        WHEEL_OUTCOME_TYPE,
        NEW_BASE_BONUS_OUTCOME_TYPE,
    };

    /// One group of the round-based pay table.
    struct PickGroupInfo {
        int64_t baseCredits = 0;
        /// At the bet that the bonus is played at.
        int64_t credits = 0;
        int hitsNeeded = -1;
        bool gameOver = false;
    };

    /// One item of a pay table's pool.
    struct PickPoolInfo {
        int sortIndex = -1;
        int horizontalSortIndex = -1;
        int multiplier = -1;
    };

    using Entries = List<Shared<ModularChallengeGameOutcomeEntry>>;
    using PoolTiers = OrderedMap<int, List<PickPoolInfo>>;

    /// The kind follows from the outcome's pay table.
    explicit ModularChallengeGameOutcome(const Shared<SlotOutcome>& slotOutcome);
    explicit ModularChallengeGameOutcome(const Shared<PickemOutcome>& outcome);
    explicit ModularChallengeGameOutcome(const Shared<WheelOutcome>& outcome);
    explicit ModularChallengeGameOutcome(const Shared<NewBaseBonusGameOutcome>& outcome);

    void setPickemOutcome(const Shared<PickemOutcome>& outcome);
    void setWheelOutcome(const Shared<WheelOutcome>& outcome);
    void setNewBaseBonusGameOutcome(const Shared<NewBaseBonusGameOutcome>& outcome);

    int roundCount() const { return rounds.count(); }
    Shared<ModularChallengeGameOutcomeRound> getRound(int roundIndex) const;
    Shared<ModularChallengeGameOutcomeRound> getCurrentRound() const { return getRound(outcomeIndex); }

    List<Shared<JSON>> paytableGroups() const;
    int initialMultiplier() const;
    int multiplier() const;
    int maxCardsPicked() const;
    int64_t jackpotBaseValue() const;
    int64_t jackpotFinalValue() const;
    int64_t newBaseBonusAwardMultiplier() const;
    /// One entry for each slice of that round of the wheel.
    std::optional<Entries> getAllWheelPaytableEntriesForRound(int roundNumber) const;

    int64_t getCreditValueForGroup(const std::string& groupName) const;
    const PickGroupInfo* getPickInfoForGroup(const std::string& groupName) const;
    /// The tier's items in their order.
    const List<PickPoolInfo>* getPoolInfoForLadderTier(const std::string& poolKey, int horizontalIndex) const;
    int getMultiplierForPickPool(const std::string& poolKey, int horizontalIndex, int verticalIndex) const;

    /// The round that the owning variant plays.
    int outcomeIndex = 0;
    std::string payTableName;
    Shared<PickemOutcome> pickemOutcome;
    Shared<WheelOutcome> wheelOutcome;
    Shared<NewBaseBonusGameOutcome> newBaseBonusGameOutcome;
    List<Shared<ModularChallengeGameOutcomeRound>> rounds;
    /// Only for a bonus played in rounds.
    std::optional<OrderedMap<std::string, PickGroupInfo>> pickGroups;
    std::optional<OrderedMap<std::string, PoolTiers>> pickPools;

private:
    void initWinningGroups();
    void initWinningPools();
};

} // namespace casino
