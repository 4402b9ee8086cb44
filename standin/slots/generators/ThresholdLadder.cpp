#include "platform/base/Format.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"
#include "standin/slots/Round.h"

#include <cmath>

namespace standin {

namespace {

/// A ladder of rungs climbed in rounds: each round deals a row of cards, the player's picks are added up, and a sum
/// that reaches the round's target climbs to the next rung. The bonus pays the highest rung reached, once, at the bet.
class ThresholdLadder : public Bonus {
public:
    explicit ThresholdLadder(const GeneratorSetup& setup)
        : Bonus(setup)
        , ladderKey(recipe["ladder"].asString(name + "_bonus"))
        , cardsShown(recipe["cards_shown"].asInt(9))
    {
        for (const DataNode& card : recipe["cards"].items())
            cards.push_back(card.asInt());
        if (cards.empty())
            throw Fault(name + " deals no cards");
        for (const DataNode& rung : recipe["rounds"].items()) {
            rungs.push_back({.picks = rung["picks"].asInt(3),
                .target = rung["target"].asInt(),
                .credits = std::llround(rung["bets"].asDouble() * static_cast<double>(machine.baseWager()))});
            if (rungs.back().picks > cardsShown)
                throw Fault(name + " picks more cards than it shows");
        }
        if (rungs.empty())
            throw Fault(name + " has no rounds");
        publishLadder();
        publish("threshold_ladder", DataNode::object({{"rounds", ladderRounds()}}));
        meanWin = meanWinOverTrials([this](Dice& dice) { return static_cast<double>(deal(dice, false).credits); });
    }

    void expect(Expectation& expectation, double turns) const override
    {
        expectation.otherReturn += turns * meanWin / static_cast<double>(machine.baseWager());
    }

    int64_t topPrize() const override { return rungs.back().credits; }

private:
    struct Rung {
        int picks = 3;
        int target = 0;
        int64_t credits = 0;
    };
    struct Climb {
        DataNode picked = DataNode::array();
        DataNode revealed = DataNode::array();
        int reached = 0;
        int64_t credits = 0;
    };

    std::string usualTitle() const override { return "Ladder Bonus"; }
    std::string usualDescription() const override
    {
        return formatText("Pick cards in up to {0} rounds. Reach each round's target to climb a rung; the highest "
                          "rung reached is paid.",
            rungs.count());
    }

    DataNode ladderRounds() const
    {
        DataNode rounds = DataNode::array();
        for (int i = 0; i < rungs.count(); ++i) {
            rounds.push(DataNode::object({{"id", i + 1}, {"round_number", i + 1}, {"cards_displayed", cardsShown},
                {"cards_selected", rungs[i].picks}, {"target_score", rungs[i].target},
                {"base_payout", rungs[i].credits}, {"progressive_pool", ""}}));
        }
        return rounds;
    }

    /// The client reads the targets and prizes from its data file's ladder definitions.
    void publishLadder() const
    {
        DataNode& ladders = machine.gameData["threshold_ladder_games"];
        for (const DataNode& ladder : ladders.items()) {
            if (ladder.get("key_name").asString() == ladderKey)
                return;
        }
        ladders.push(DataNode::object({{"key_name", ladderKey}, {"rounds", ladderRounds()}}));
    }

    /// Rounds are played until one falls short of its target or the top rung is reached. A forced climb reaches at
    /// least the first rung, so that a tester sees a prize.
    Climb deal(Dice& dice, bool forced) const
    {
        for (;;) {
            Climb climb;
            for (const Rung& rung : rungs) {
                DataNode picked = DataNode::array();
                DataNode revealed = DataNode::array();
                int64_t score = 0;
                for (int card = 0; card < cardsShown; ++card) {
                    const int value = dice.pick(cards);
                    if (card < rung.picks) {
                        picked.push(value);
                        score += value;
                    } else {
                        revealed.push(value);
                    }
                }
                climb.picked.push(std::move(picked));
                climb.revealed.push(std::move(revealed));
                if (score < rung.target)
                    break;
                ++climb.reached;
            }
            climb.credits = climb.reached > 0 ? rungs[climb.reached - 1].credits : 0;
            if (!forced || climb.reached > 0)
                return climb;
        }
    }

    void fill(Round& round, BonusResult& result) const override
    {
        // The bonus has had its turn by now, so a forced one is told by the steered round.
        Climb climb = deal(round.dice, round.isSteered);
        result.credits = climb.credits;
        result.outcome["outcomes"].push(DataNode::object({{"outcome_type", "threshold_ladder"},
            {"win_round", climb.reached}, {"cards_picked", std::move(climb.picked)},
            {"cards_revealed", std::move(climb.revealed)}, {"progressive_pool", ""}}));
    }

    const std::string ladderKey;
    const int cardsShown;
    List<int> cards;
    List<Rung> rungs;
    double meanWin = 0;
};

} // namespace

REGISTER_GENERATOR(ThresholdLadder, "threshold_ladder");

} // namespace standin
