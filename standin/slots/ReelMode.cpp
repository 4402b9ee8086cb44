#include "standin/slots/ReelMode.h"

#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace standin {

namespace {

constexpr int firstScatterWinId = 9001;
constexpr double usualSpinsPerBonus = 100;
/// Reels that cannot miss a trigger must not hang a quiet spin.
constexpr int mostRedraws = 100;
/// How often the strips may be laid again for the bonuses that features bring in, and how near the rate they must come.
constexpr int mostLayingsForAim = 3;
constexpr double closeEnoughToAim = 0.08;

} // namespace

ReelMode::ReelMode(Machine& machine, std::string key, const DataNode& recipe, const Generator* owner)
    : machine(machine)
    , key(std::move(key))
    , owner(owner)
    , grid(machine.record.inherited("grid", recipe))
    , lineSet(GridShape(grid))
    , stripPlan(machine.stripRecipe(recipe), machine.symbols)
    , reelSet{this->key, lineSet.shape}
{
    for (const DataNode& feature : recipe["features"].items())
        features.push_back(&machine.add<SpinFeature>({machine, feature, owner, this}));
    for (const DataNode& bonus : recipe["bonuses"].items())
        addBonus(bonus, owner);
    buildStrips();
}

void ReelMode::addBonus(const DataNode& recipe, const Generator* owner)
{
    const Bonus& bonus = machine.add<Bonus>({machine, recipe, owner, this});
    Trigger& trigger = triggerFor(recipe);
    DataNode entry = DataNode::object({{"symbols", DataNode::array({trigger.symbol})}, {"bonus_game", bonus.name}});
    // The symbols that bring the bonus may pay as a scatter too, which a carry-over bonus starts its total from.
    const double bets = recipe["trigger_pays"].asDouble();
    const int64_t credits = std::llround(bets * static_cast<double>(machine.baseWager()));
    if (credits > 0)
        entry["credits"] = credits;
    trigger.prizes.push_back({
        .winId = addScatterWin(entry),
        .rate = 1 / recipe["every"].asDouble(usualSpinsPerBonus),
        .source = &bonus,
        .bonus = &bonus,
        .credits = credits,
        .bets = bets,
    });
}

List<std::string> ReelMode::notes() const
{
    List<std::string> notes;
    for (const SpinFeature* feature : features) {
        // Told as the base game's features are: its own sentence, else what it does with its symbols' pictures. Recipes
        // that play alike may tell themselves in one sentence.
        for (const std::string& line : machine.featureLines(*feature)) {
            if (!notes.contains(line))
                notes.push_back(line);
        }
    }
    for (const Trigger& trigger : triggers)
        notes.push_back(trigger.describe(trigger.symbol == "BN" ? "bonus symbol"
                : trigger.symbol == "SC"                        ? "scatter"
                                                                : "trigger symbol"));
    return notes;
}

int ReelMode::addScatterWin(DataNode entry)
{
    const int id = firstScatterWinId + scatterWins.size();
    scatterWins.push(std::move(entry))["id"] = id;
    return id;
}

Trigger& ReelMode::triggerFor(const DataNode& recipe)
{
    const auto found = std::ranges::find(triggers, Trigger::symbolOf(recipe), &Trigger::symbol);
    return found != triggers.end() ? *found : triggers.emplace_back(recipe, lineSet.shape);
}

void ReelMode::buildStrips()
{
    layStrips();
    reelSet.publish(machine.gameData);
}

void ReelMode::layStrips()
{
    for (const Trigger& trigger : triggers)
        trigger.planStrips(stripPlan, lineSet.shape);
    Dice dice = Dice::seededBy(key);
    reelSet.strips.clear();
    for (int reel = 0; reel < lineSet.shape.reelCount(); ++reel)
        reelSet.strips.push_back(stripPlan.build(reel, dice));
}

bool ReelMode::hasFeaturesThatBringTriggersIn() const
{
    return std::ranges::any_of(features, &SpinFeature::bringsTriggersIn);
}

bool ReelMode::aimTriggersPastWhatFeaturesBringIn()
{
    bool isLaidAgain = false;
    // What the features bring in changes with the strips, so the aim is taken again from the strips laid for it.
    for (int layings = 0; layings < mostLayingsForAim; ++layings) {
        std::map<const Trigger*, double> broughtIn;
        for (const SpinFeature* feature : features) {
            for (const auto& [trigger, hits] : feature->triggerHitsBroughtIn())
                broughtIn[trigger] += hits;
        }
        bool isAimed = false;
        for (Trigger& trigger : triggers) {
            const double hits = broughtIn.contains(&trigger) ? broughtIn.at(&trigger) : 0;
            // A symbol laid across reels keeps the places where it was laid first.
            if (hits <= 0 || trigger.isWide())
                continue;
            const double allTold = trigger.chance(reelSet) + hits;
            if (std::abs(allTold / trigger.rate() - 1) < closeEnoughToAim)
                continue;
            trigger.aimStopsAt(trigger.stopsShare() * trigger.rate() / allTold);
            isAimed = true;
        }
        if (!isAimed)
            break;
        layStrips();
        isLaidAgain = true;
    }
    if (isLaidAgain)
        reelSet.republishStrips(machine.gameData);
    return isLaidAgain;
}

List<double> ReelMode::stopShares() const
{
    List<double> shares;
    for (const Trigger& trigger : triggers)
        shares.push_back(trigger.stopsShare());
    return shares;
}

void ReelMode::layStripsAt(const List<double>& shares)
{
    if (shares.count() != static_cast<int>(triggers.size()))
        throw Fault(machine.key() + "'s " + key + " has " + std::to_string(triggers.size()) + " triggers, not "
            + std::to_string(shares.count()));
    bool isAimed = false;
    auto share = shares.begin();
    for (Trigger& trigger : triggers) {
        isAimed = isAimed || *share != trigger.stopsShare();
        trigger.aimStopsAt(*share++);
    }
    if (!isAimed)
        return;
    layStrips();
    reelSet.republishStrips(machine.gameData);
}

void ReelMode::play(Spin& spin) const
{
    for (const SpinFeature* feature : features)
        feature->beforeStops(spin);
    if (spin.stops.empty()) {
        drawStops(spin);
    } else {
        // A tester's stops come with the tier that they are for, and the feature of that tier places its own reels.
        const bool areTestersStops = !spin.round.forcedStops.empty() && spin.stops == spin.round.forcedStops;
        for (const SpinFeature* feature : features) {
            if (spin.round.isForced(*feature))
                feature->adjustStops(spin);
        }
        land(spin);
        // A tester's stops that miss the symbol of the bonus forced with them land it on its own reels, as a forced
        // feature does. Stops that a feature chose are left as it chose them.
        for (const Trigger& trigger : triggers) {
            if (areTestersStops && trigger.isForced(spin) && !trigger.isHit(spin.landed)) {
                trigger.land(spin);
                land(spin);
            }
        }
    }

    spin.grid = spin.landed;
    for (const SpinFeature* feature : features)
        feature->mutate(spin);
    std::ranges::move(winsOf(spin), std::back_inserter(spin.wins));
    for (const SpinFeature* feature : features)
        feature->afterWins(spin);
    for (const Trigger* trigger : spin.triggered)
        trigger->pay(spin);
}

void ReelMode::drawStops(Spin& spin) const
{
    const auto isUnwanted = [&](const Trigger* trigger) { return spin.isQuiet && !trigger->isForced(spin); };
    for (int draw = 0; draw < mostRedraws; ++draw) {
        spin.stops = spin.reelSet->randomStops(spin.round.dice);
        for (const SpinFeature* feature : features)
            feature->adjustStops(spin);
        for (const Trigger& trigger : triggers) {
            if (trigger.isForced(spin))
                trigger.land(spin);
        }
        land(spin);
        const auto accepts = [&](const SpinFeature* feature) { return feature->acceptsStops(spin); };
        // The game plays one bonus a spin: stops that would bring two are drawn again.
        const bool bringsOneBonusAtMost = std::ranges::count_if(spin.triggered, &Trigger::bringsABonus) < 2;
        if (bringsOneBonusAtMost && std::ranges::none_of(spin.triggered, isUnwanted)
            && std::ranges::all_of(features, accepts))
            return;
    }
}

void ReelMode::land(Spin& spin) const
{
    spin.reelSet->showInto(spin.stops, spin.landed);
    spin.triggered.clear();
    for (const Trigger& trigger : triggers) {
        if (trigger.isHit(spin.landed))
            spin.triggered.push_back(&trigger);
    }
}

List<Win> ReelMode::winsOf(const Spin& spin) const
{
    if (!spin.paidLines)
        return winsOf(spin.grid, spin.winMultiplier);
    const Grid paid = spin.grid.window(spin.paidFrom, spin.paidLines->shape.reelCount());
    List<Win> wins = findWins(paid, *spin.paidLines, machine.linePays(), machine.symbols.paying.count());
    for (Win& win : wins)
        win.multiplier *= spin.winMultiplier;
    return wins;
}

List<Win> ReelMode::winsOf(const Grid& grid, int64_t multiplier) const
{
    List<Win> wins = findWins(grid, lineSet, machine.linePays(), machine.symbols.paying.count());
    for (Win& win : wins)
        win.multiplier *= multiplier;
    return wins;
}

void ReelMode::expect(Expectation& expectation, double spins) const
{
    expectWins(expectation, reelSet, machine.symbols.paying.count(), spins);
    for (const SpinFeature* feature : features) {
        // A feature gated by the bet plays only from the bet that opens it.
        if (feature->opensAt() <= expectation.betMultiplier)
            feature->expect(expectation, spins);
    }
    for (const Trigger& trigger : triggers)
        trigger.expect(expectation, reelSet, spins);
}

double ReelMode::expectedAddedSpins() const
{
    double spins = 0;
    for (const Trigger& trigger : triggers)
        spins += trigger.expectedSpins(reelSet);
    return spins;
}

void ReelMode::describeBonus(DataNode& payTable) const
{
    for (const SpinFeature* feature : features)
        feature->describeBonus(payTable);
}

DataNode ReelMode::describePayTable() const
{
    return DataNode::object({
        {"key_name", key},
        {"line_wins", machine.linePays().describe(machine.symbols.paying)},
        {"scatter_wins", scatterWins},
    });
}

} // namespace standin
