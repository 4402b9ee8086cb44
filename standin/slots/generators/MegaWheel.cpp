#include "platform/base/Format.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace standin {

namespace {

/// What one pick of the round before the spin does.
struct PickKind {
    const char* group = "";
    int pointerMask = 0;
    bool isSpinNow = false;
    bool boostsAll = false;
};

/// The groups are the slices by their place modulo four, as the wheel is coloured.
constexpr std::array<const char*, 4> groups{"WHITE", "GREEN", "ORANGE", "BLUE"};
constexpr std::array<PickKind, 9> kinds{{
    {.group = "WHITE"},
    {.group = "GREEN"},
    {.group = "ORANGE"},
    {.group = "BLUE"},
    {.boostsAll = true},
    {.pointerMask = 1},
    {.pointerMask = 2},
    {.pointerMask = 4},
    {.isSpinNow = true},
}};
constexpr int spinNowKind = 8;
/// How far after the stop each pointer reads, by its mask's bit, and what it starts at: only the middle one is lit.
constexpr std::array<int, 3> pointerOffsets{0, 1, 2};
constexpr std::array<int, 3> pointerStartMultipliers{0, 1, 0};

/// A wheel of twelve slices in four colours with three pointers, before whose one spin the player picks buttons:
/// each raises the slices of a colour or all of them by their base value, lights a pointer or raises its
/// multiplier by one, or spins at once. The spin pays, for every lit pointer, the slice under it times its
/// multiplier. The client sorts the picks by id, so the pay table holds a block of every kind for each place in the
/// order, and the ids of the picks made rise with that order, the spin-now pick last.
class MegaWheel : public Bonus {
public:
    explicit MegaWheel(const GeneratorSetup& setup)
        : Bonus(setup)
        , buttons(recipe["buttons"].asInt(8))
    {
        for (const DataNode& slice : recipe["slices"].items())
            slices.push_back(std::llround(slice.asDouble() * static_cast<double>(machine.baseWager())));
        if (slices.count() != sliceCount || std::ranges::any_of(slices, [](int64_t credits) { return credits <= 0; }))
            throw Fault(name + " needs twelve \"slices\", each worth something");
        if (buttons < 2)
            throw Fault(name + " needs at least two \"buttons\"");
        for (const DataNode& weight : recipe["weights"].items())
            weights.push_back(weight.asDouble());
        if (weights.empty())
            weights = {1, 1, 1, 1, 0.6, 0.8, 0.8, 0.8};
        if (weights.count() != spinNowKind)
            throw Fault(name + " needs a weight for each kind of pick but the spin-now one");
        publish("mega_wheel", payTable());
        meanWin = meanWinOverTrials([this](Dice& dice) { return static_cast<double>(deal(dice).credits); });
    }

    void expect(Expectation& expectation, double turns) const override
    {
        expectation.otherReturn += turns * meanWin / static_cast<double>(machine.baseWager());
    }

    int64_t topPrize() const override { return std::ranges::max(slices); }

    /// What the spin pays: every lit pointer's slice, raised by the boosts that reached it, times its multiplier.
    static int64_t payout(const List<int64_t>& base, const List<int>& picks, int stop)
    {
        List<int> boosts(sliceCount, 0);
        std::array<int, 3> multipliers = pointerStartMultipliers;
        for (const int kind : picks) {
            const PickKind& pick = kinds[kind];
            if (pick.isSpinNow)
                break;
            for (int slice = 0; slice < sliceCount; ++slice) {
                if (pick.boostsAll || std::string_view(pick.group) == groups[slice % groups.size()])
                    ++boosts[slice];
            }
            for (int bit = 0; bit < 3; ++bit) {
                if (pick.pointerMask == 1 << bit)
                    ++multipliers[bit];
            }
        }
        int64_t total = 0;
        for (int bit = 0; bit < 3; ++bit) {
            const int slice = (stop + pointerOffsets[bit]) % sliceCount;
            total += base[slice] * (boosts[slice] + 1) * multipliers[bit];
        }
        return total;
    }

private:
    std::string usualTitle() const override { return "Mega Wheel"; }
    std::string usualDescription() const override
    {
        return formatText("Pick up to {0} buttons to raise the slices and light the pointers, then spin once: every "
                          "lit pointer wins its slice times its multiplier.",
            buttons - 1);
    }

    static constexpr int sliceCount = 12;

    static int idOf(int place, int kind) { return place * static_cast<int>(kinds.size()) + kind + 1; }

    struct Game {
        /// The kinds in the order that they turn up: the player's picks, the spin-now pick, then the reveals.
        List<int> order;
        int picked = 0;
        int stop = 0;
        int64_t credits = 0;
    };

    Game deal(Dice& dice) const
    {
        Game game;
        // At least one pick before the spin-now one, which always falls on a button.
        game.picked = dice.between(2, buttons);
        for (int place = 0; place < buttons; ++place)
            game.order.push_back(place == game.picked - 1 ? spinNowKind : dice.weighted(weights));
        game.stop = dice.below(sliceCount);
        game.credits = payout(slices, game.order, game.stop);
        return game;
    }

    DataNode payTable() const
    {
        DataNode table = DataNode::object({{"picks", DataNode::array()}, {"rounds", DataNode::array()}});
        for (int place = 0; place < buttons; ++place) {
            for (int kind = 0; kind < static_cast<int>(kinds.size()); ++kind) {
                const PickKind& pick = kinds[kind];
                DataNode& entry = table["picks"].push(
                    DataNode::object({{"id", idOf(place, kind)}, {"multiplier", pick.pointerMask > 0 ? 1 : 0}}));
                if (*pick.group)
                    entry["group"] = pick.group;
                if (pick.pointerMask > 0)
                    entry["pointer_mask"] = pick.pointerMask;
                if (pick.isSpinNow)
                    entry["is_spin_now"] = true;
            }
        }
        table["rounds"].push(wheelRound(slices));
        return table;
    }

    void fill(Round& round, BonusResult& result) const override
    {
        const Game game = deal(round.dice);
        DataNode picks = DataNode::object(
            {{"outcome_type", "mega_wheel"}, {"picks", DataNode::array()}, {"reveals", DataNode::array()}});
        for (int place = 0; place < game.order.count(); ++place)
            picks[place < game.picked ? "picks" : "reveals"].push(idOf(place, game.order[place]));
        result.outcome["outcomes"].push(std::move(picks));
        result.outcome["round_1_stop_id"] = game.stop + 1;
        result.credits = game.credits;
    }

    const int buttons;
    List<int64_t> slices;
    /// Of the kinds of pick but the spin-now one, which the deal places itself.
    List<double> weights;
    double meanWin = 0;
};

} // namespace

REGISTER_GENERATOR(MegaWheel, "mega_wheel");

} // namespace standin
