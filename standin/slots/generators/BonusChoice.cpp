#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/slots/Machine.h"

namespace standin {

namespace {

/// A spin that lets the player choose between free-spins games. The spin pays nothing itself: it offers its
/// free-spins `bonuses` as `bonus_game_choices`, and the player's choice is played and paid when it is sent back.
class BonusChoice : public Bonus {
public:
    explicit BonusChoice(const GeneratorSetup& setup)
        : Bonus(setup)
    {
        for (const DataNode& choice : recipe["bonuses"].items()) {
            // The choice screen tells the player each choice's wilds, so a choice without them would read "null".
            if (!choice["wilds"].isInteger())
                throw Fault(name + " needs the \"wilds\" of each of its choices");
            choices.push_back(&machine.add<Bonus>({machine, withWilds(choice), this}));
            extraInfo.push_back(choice["wilds"].toText());
        }
        if (choices.count() < 2)
            throw Fault(name + " needs two \"bonuses\" or more to choose from");
        publish("", {});
    }

    List<const Bonus*> offered() const override { return choices; }

    void expect(Expectation& expectation, double turns) const override
    {
        // Each choice is as likely as the others to be taken.
        for (const Bonus* choice : choices)
            choice->expect(expectation, turns / choices.count());
    }

private:
    std::string usualTitle() const override { return "Choose Your Free Spins"; }
    std::string usualDescription() const override
    {
        List<std::string> titles;
        for (const Bonus* choice : choices)
            titles.push_back(choice->description());
        return "Choose one: " + join(titles, " Or ");
    }

    /// A choice's "wilds" are the wilds on each strip of its reels.
    static DataNode withWilds(DataNode choice)
    {
        choice["strips"]["counts"]["WD"] = DataNode::array({0, choice["wilds"].asInt()});
        return choice;
    }

    void fill(Round& round, BonusResult& result) const override
    {
        DataNode offer = DataNode::object({{"key_name", name}});
        for (int i = 0; i < choices.count(); ++i) {
            // A choice that is forced is offered with the others: its turn is the offer.
            if (round.isForced(*choices[i]))
                round.markPlayed(*choices[i]);
            DataNode& entry = offer["choices"].push(DataNode::object({
                {"key_name", choices[i]->name},
                {"name", choices[i]->title()},
                {"description", choices[i]->description()},
                {"extra_info", extraInfo[i]},
            }));
            // So is a feature forced inside a choice: it is played when the player takes that choice.
            for (const Generator* forced : round.forced) {
                if (forced != choices[i] && isWithin(*forced, *choices[i])) {
                    round.markPlayed(*forced);
                    entry[FORCED_KEY].push(forced->name);
                }
            }
        }
        result.outcome["bonus_game_choices"] = std::move(offer);
    }

    static bool isWithin(const Generator& generator, const Generator& ancestor)
    {
        for (const Generator* up = generator.parent; up; up = up->parent) {
            if (up == &ancestor)
                return true;
        }
        return false;
    }

    List<const Bonus*> choices;
    List<std::string> extraInfo;
};

} // namespace

REGISTER_GENERATOR(BonusChoice, "bonus_choice");

} // namespace standin
