#include "standin/slots/ReelMode.h"

namespace standin {

namespace {

constexpr int usualSpins = 5;
constexpr double usualEvery = 40;

/// Within free spins, a set of bonus symbols adds spins.
class Retrigger : public SpinFeature {
public:
    explicit Retrigger(const GeneratorSetup& setup)
        : SpinFeature(setup)
    {
        const int spins = recipe["spins"].asInt(usualSpins);
        Trigger& trigger = setup.mode->triggerFor(recipe);
        const DataNode entry =
            DataNode::object({{"symbols", DataNode::array({trigger.symbol})}, {"free_spins", spins}});
        trigger.prizes.push_back({
            .winId = setup.mode->addScatterWin(entry),
            .rate = 1 / recipe["every"].asDouble(usualEvery),
            .source = this,
            .spins = spins,
        });
    }

    /// Its spins are priced with its mode's triggers, as a prize of its symbol's.
    void expect(Expectation&, double) const override {}
};

} // namespace

REGISTER_GENERATOR(Retrigger, "retrigger");

} // namespace standin
