#pragma once

#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularChallengeGameRound.h"
#include "platform/base/OrderedMap.h"

#include <map>

namespace casino {

class ModularChallengeGameOutcome;
class SlotOutcome;

/// A bonus put together in its template from rounds, each played by one of its variants, whose modules do the rest.
class ModularChallengeGame : public ChallengeGame {
public:
    static void describe(Description<ModularChallengeGame>& type);

    using Outcomes = List<Shared<ModularChallengeGameOutcome>>;

    void init() override;
    bool hasFoundNothingToPlay() const override;
    void startGame() override;
    virtual void initRounds();
    virtual void endGame();

    /// Outcomes given by the caller, by round and variant, in place of the spin's. Register them before init().
    void addVariantOutcomeOverrideToListForRound(int roundIndex, Shared<ModularChallengeGameOutcome> variantOutcome);
    void addVariantOutcomeOverrideListForRound(int roundIndex, Shared<Outcomes> variantOutcomeList);

    ModularChallengeGameRound* getCurrentRound() { return getRound(roundIndex); }
    ModularChallengeGameRound* getRound(int targetRound);

    Routine startRoundVariant();
    Routine endCurrentRoundVariant();
    void advanceRound();
    Routine gotoRoundVariant(int targetRound, int targetVariant);
    /// Also points the next variant's outcome at the round that it would play.
    bool willAdvanceRoundEndGame();

    void initPicksRemainingCounts();
    int getDisplayedPicksRemaining() const
    {
        return realPicksTotal + picksAdded - picksToBeAdded - totalPicksMade - picksForfeited;
    }
    void consumePicks(int quantity);
    /// The round's picks that its board allowed beyond those played, which a pick that ended it early has taken away.
    void forfeitPicksLeftInRound(int round);
    bool isPicksDecreasing() const { return getDisplayedPicksRemaining() < previousPicks; }
    int getTotalPicksMade() const { return totalPicksMade; }
    Routine increasePicks(int quantity);

    /// In the order of play, whatever kind of variant plays each.
    List<ModularChallengeGameRound> pickingRounds;
    int roundIndex = 0;
    int totalPicksMade = 0;
    int previousPicks = 0;
    int picksAdded = 0;
    int realPicksTotal = 0;
    int picksToBeAdded = 0;
    /// For each round whose board allows more picks than its outcome plays (an ender or a collect-all came first),
    /// how many more: the counter shows what the board allows, as its hint promises, and not the outcome's length.
    std::map<int, int> picksAllowedBeyondPlay;
    int picksForfeited = 0;
    OrderedMap<int, Shared<Outcomes>> roundVariantOutcomeOverrides;
    int currentMultiplier = 0;

private:
    /// What the walk over the rounds keeps from variant to variant.
    struct RoundWalk {
        Shared<SlotOutcome> spinOutcome;
        Shared<ModularChallengeGameOutcome> firstOutcome;
        Shared<ModularChallengeGameOutcome> lastOutcome;
        std::optional<List<Shared<JSON>>> subOutcomes;
        /// Set when the sub-outcomes cannot give this round its outcomes.
        bool isRoundAbandoned = false;
    };

    void initVariant(RoundWalk& walk, int round, int variant, int& foundIndex);
    /// The outcome that a variant reads its bonus from, and the name of that bonus.
    Shared<SlotOutcome> subOutcomeSource(
        RoundWalk& walk, int round, ModularChallengeGameVariant& variant, std::string& name);
    static std::string firstBonusGameOf(const ModularChallengeGameOutcome& outcome);
};

} // namespace casino
