#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

/// A prize wheel, whose slices pay credits or lead to other bonuses. With several pointers, some are lit by chance,
/// and each of those wins the slice under it.
class Wheel : public Bonus {
public:
    explicit Wheel(const GeneratorSetup& setup)
        : Bonus(setup)
        , spins(recipe["spins"].asInt(1))
        , pointers(recipe["pointers"].asInt(1))
    {
        for (const DataNode& slice : recipe["slices"].items())
            slices.push_back(readSlice(slice));
        if (pointers < 1 || slices.count() <= pointers || spins < 1)
            throw Fault(name + " needs a spin, a pointer, and more \"slices\" than pointers");
        if (pointers > 1 && spins > 1)
            throw Fault(name + " cannot have both several pointers and several spins");

        // A stop is as rare as the rarest slice that it brings under a pointer.
        for (int stop = 0; stop < slices.count(); ++stop) {
            stopWeights.push_back(slices[stop].weight);
            for (int pointer = 1; pointer < pointers; ++pointer)
                stopWeights.back() = std::min(stopWeights.back(), slices[sliceUnder(pointer, stop)].weight);
        }
        publish("wheel", payTable());
    }

    void expect(Expectation& expectation, double turns) const override
    {
        double totalWeight = 0;
        for (const double weight : stopWeights)
            totalWeight += weight;
        const double chanceOfBeingLit = (allPointers() + 1) / 2.0 / allPointers();

        for (int stop = 0; stop < slices.count(); ++stop) {
            const double wins = turns * spins * chanceOfBeingLit * stopWeights[stop] / totalWeight;
            for (int pointer = 0; pointer < pointers; ++pointer) {
                const Slice& slice = slices[sliceUnder(pointer, stop)];
                expectation.otherReturn += wins * inBets(slice.credits);
                if (slice.bonus)
                    slice.bonus->expect(expectation, wins);
            }
        }
    }

private:
    std::string usualTitle() const override { return "Prize Wheel"; }
    std::string usualDescription() const override
    {
        double most = 0;
        List<std::string> leads;
        for (const Slice& slice : slices) {
            most = std::max(most, inBets(slice.credits));
            if (slice.bonus && !leads.contains(slice.bonus->title()))
                leads.push_back(slice.bonus->title());
        }
        std::string text;
        if (pointers > 1)
            text =
                formatText("Spin the wheel: every lit pointer wins the prize under it, up to {0} times the bet.", most);
        else if (spins > 1)
            text =
                formatText("Spin the wheel {0} times and keep every prize, up to {1} times the bet each.", spins, most);
        else
            text = formatText("Spin the wheel for a prize of up to {0} times the bet.", most);
        if (!leads.empty())
            text += " Some slices lead to " + join(leads, " or ") + ".";
        return text;
    }

    struct Slice {
        int64_t credits = 0;
        const Bonus* bonus = nullptr;
        double weight = 0;
    };

    static int idOf(int slice) { return slice + 1; }
    int allPointers() const { return (1 << pointers) - 1; }
    int sliceUnder(int pointer, int stop) const { return (stop + pointer) % slices.count(); }
    double inBets(int64_t credits) const
    {
        return static_cast<double>(credits) / static_cast<double>(machine.baseWager());
    }

    Slice readSlice(const DataNode& data)
    {
        const double bets = (data.isNumber() ? data : data["bets"]).asDouble();
        Slice slice{.credits = data["credits"].asLong(std::llround(bets * static_cast<double>(machine.baseWager())))};
        if (data.has("bonus"))
            slice.bonus = &machine.add<Bonus>({machine, data["bonus"], this});
        const double worth = inBets(slice.credits) + (slice.bonus ? slice.bonus->averageWin() : 0);
        slice.weight = data["weight"].asDouble(1 / std::max(worth, 1.0));
        return slice;
    }

    DataNode payTable() const
    {
        DataNode round;
        for (int i = 0; i < slices.count(); ++i) {
            DataNode& win = round["wins"].push(DataNode::object({{"id", idOf(i)}, {"credits", slices[i].credits}}));
            if (slices[i].bonus)
                win["bonus_game"] = slices[i].bonus->name;
        }
        return DataNode::object({{"rounds", List<DataNode>(spins, round)}});
    }

    /// The slice that leads to a forced bonus, or -1.
    int forcedSlice(const Round& round) const
    {
        for (int i = 0; i < slices.count(); ++i) {
            if (slices[i].bonus && round.isForced(*slices[i].bonus))
                return i;
        }
        return -1;
    }

    void fill(Round& round, BonusResult& result) const override
    {
        for (int spin = 1; spin <= spins; ++spin) {
            const int forced = forcedSlice(round);
            const int stop = forced >= 0 ? forced : round.dice.weighted(stopWeights);
            const int lit = forced >= 0 ? 1 : round.dice.between(1, allPointers());
            result.outcome["round_" + std::to_string(spin) + "_stop_id"] = idOf(stop);
            result.outcome["parameter"] = lit;
            for (int pointer = 0; pointer < pointers; ++pointer) {
                if (lit & (1 << pointer))
                    award(sliceUnder(pointer, stop), round, result);
            }
        }
    }

    void award(int index, Round& round, BonusResult& result) const
    {
        const Slice& slice = slices[index];
        DataNode win = DataNode::object({{"outcome_type", "wheel"}, {"win_id", idOf(index)}});
        result.credits += slice.credits;
        if (slice.bonus) {
            BonusResult nested = slice.bonus->play(round);
            result.credits += nested.credits;
            win["outcomes"].push(std::move(nested.outcome));
        }
        result.outcome["outcomes"].push(std::move(win));
    }

    const int spins;
    const int pointers;
    List<Slice> slices;
    List<double> stopWeights;
};

} // namespace

REGISTER_GENERATOR(Wheel, "wheel");

} // namespace standin
