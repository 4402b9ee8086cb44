#pragma once

#include "core/Prelude.h"

namespace casino {

class BasePick;
class CorePickData;
class PickemPick;
class WheelPick;

/// One pick of a modular game, whichever kind of outcome it came in: every question has one answer for each kind.
class ModularChallengeGameOutcomeEntry : public Counted {
public:
    explicit ModularChallengeGameOutcomeEntry(Shared<PickemPick> pick);
    explicit ModularChallengeGameOutcomeEntry(Shared<WheelPick> pick);
    explicit ModularChallengeGameOutcomeEntry(Shared<BasePick> pick);

    /// A value from the server, brought to the bet that the bonus is played at when that bet is overridden.
    static int64_t rescaledToWager(int64_t value);

    /// Sorting helpers: neither ever answers 0.
    static int compareOutcomeCreditValues(
        const Shared<ModularChallengeGameOutcomeEntry>& a, const Shared<ModularChallengeGameOutcomeEntry>& b);
    static int compareWheelExtraData(
        const Shared<ModularChallengeGameOutcomeEntry>& a, const Shared<ModularChallengeGameOutcomeEntry>& b);

    CorePickData* corePickData() const;
    /// Depends on the variant that is playing when it is asked.
    int64_t credits() const;
    int64_t baseCredits() const;
    int multiplier() const;
    std::string bonusGame() const;
    std::string pick() const;
    bool isBad() const;
    bool isJackpot() const;
    int64_t jackpotIncrease() const;
    bool isGameOver() const;
    int additonalPicks() const;
    int extraRound() const;
    bool canAdvance() const;
    bool newBaseBonusGamecanAdvance() const;
    bool pickemCanAdvance() const;
    bool isCollectAll() const;
    bool pickemPickIsCollectAll() const;
    bool wheelPickIsWinAll() const;
    std::string groupId() const;
    std::string newBaseBonusGamePickGroupId() const;
    std::string pickemGroupId() const;
    std::string pickemBonusGame() const;
    // Only for picks of a bonus played in rounds.
    std::string poolKey() const;
    int horizontalShift() const;
    int verticalShift() const;
    std::string wheelExtraData() const;
    bool wheelCanContinue() const;
    int wheelWinIndex() const;
    int64_t winID() const;

    Shared<PickemPick> pickemPick;
    Shared<WheelPick> wheelPick;
    Shared<BasePick> newBaseBonusGamePick;

private:
    /// The core pick, after a warning when there is none.
    CorePickData* checkedCore() const;
};

} // namespace casino
