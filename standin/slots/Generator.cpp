#include "standin/slots/Generator.h"

#include "platform/base/Strings.h"
#include "standin/core/Content.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr double usualAverageWin = 20;
constexpr int usualRunLength = 10;
/// As many spins as a run of free spins may have.
constexpr int longestRun = 500;

std::map<std::string, Generator::Factory>& factories()
{
    static std::map<std::string, Generator::Factory> byType;
    return byType;
}

std::string nameFor(const GeneratorSetup& setup)
{
    const std::string& owner = setup.parent ? setup.parent->name : setup.machine.key();
    return setup.recipe["name"].asString(owner + "_" + setup.recipe["type"].asString());
}

DataNode& itemKeyed(DataNode& list, const std::string& key)
{
    const auto found =
        std::ranges::find(list.items(), key, [](const DataNode& item) { return item["key_name"].asString(); });
    return found != list.items().end() ? *found : list.push(DataNode::object({{"key_name", key}}));
}

} // namespace

bool Generator::addType(const char* type, Factory factory)
{
    if (!factories().emplace(type, factory).second)
        throw Fault(std::string("Two generators have the type ") + type);
    return true;
}

std::unique_ptr<Generator> Generator::create(const GeneratorSetup& setup)
{
    const std::string type = setup.recipe["type"].asString();
    const auto found = factories().find(type);
    if (found == factories().end())
        throw Fault(setup.machine.key() + " has a recipe of unknown type \"" + type + "\"");
    return found->second(setup);
}

Generator::Generator(const GeneratorSetup& setup)
    : machine(setup.machine)
    , recipe(setup.recipe)
    , parent(setup.parent)
    , name(nameFor(setup))
{
}

SpinFeature::SpinFeature(const GeneratorSetup& setup)
    : Generator(setup)
    , ownMode(setup.mode)
{
}

void SpinFeature::expect(Expectation& expectation, double turns) const
{
    expectation.otherReturn += turns * recipe["share"].asDouble();
}

void SpinFeature::expectByPlay(Expectation& expectation, double turns) const
{
    if (!playedPrice)
        playedPrice = priceByPlay();
    for (const auto& [win, hits] : playedPrice->wins.hits)
        expectation.hits[win] += turns * hits;
    for (const auto& [trigger, hits] : playedPrice->triggerHits)
        trigger->expectHits(expectation, turns * hits);
}

SpinFeature::PlayedPrice SpinFeature::priceByPlay() const
{
    const ReelMode& mode = *ownMode;
    // A run of the free spins that it lies in, or single paid spins, whose account it keeps for good.
    const int runLength = parent ? std::max(parent->recipe["spins"].asInt(usualRunLength), 1) : 1;
    const int runs = std::max(pricingSpins / runLength, 1);
    const double each = 1.0 / (runs * runLength);
    PlayedPrice price;
    Expectation& played = price.wins;
    Dice dice = Dice::seededBy(name);
    DataNode kept;
    for (int run = 0; run < runs; ++run) {
        DataNode runMemory;
        Round round{.dice = dice, .memory = parent ? runMemory : kept};
        // The reels' own wins are counted with them for the run's spins, so those of a spin that a run ended
        // early never plays are taken away again, and a spin that the feature adds to the run counts whole.
        int total = runLength;
        for (int index = 0; index < std::max(total, runLength); ++index) {
            Spin spin(round, mode, round.memory);
            spin.index = index;
            spin.stops = mode.reelSet.randomStops(dice);
            if (index < runLength)
                played.addWins(mode.winsOf(mode.reelSet.show(spin.stops)), -each);
            if (index >= total)
                continue;
            adjustStops(spin);
            spin.landed = mode.reelSet.show(spin.stops);
            spin.grid = spin.landed;
            mutate(spin);
            spin.wins = mode.winsOf(spin.grid, spin.winMultiplier);
            played.addWins(spin.wins, each);
            // What it keeps for the next spin may follow from the wins, as a climbing multiplier's step does.
            afterWins(spin);
            total = std::min((spin.endsRun ? index + 1 : total) + spin.addedSpins, longestRun);
        }
    }
    return price;
}

bool SpinFeature::comesUp(Spin& spin, double usualEvery) const
{
    const double every = recipe["every"].asDouble(usualEvery);
    const bool isForced = spin.round.isForced(*this);
    // A feature with a checkpoint plays only at that many bets or more; a tester may still force it.
    if (!isForced && spin.round.betMultiplier < recipe["checkpoint"].asInt(0))
        return false;
    const bool isCertain = every <= 1 || isForced;
    if (!isCertain && (spin.isQuiet || !spin.round.dice.oneIn(every)))
        return false;
    spin.round.markPlayed(*this);
    return true;
}

List<int> SpinFeature::recipeReels(int reelCount, List<int> usual) const
{
    List<int> reels;
    for (const DataNode& reel : recipe["reels"].items())
        reels.push_back(reel.asInt() - 1);
    if (reels.empty())
        reels = std::move(usual);
    std::erase_if(reels, [&](int reel) { return reel < 0 || reel >= reelCount; });
    return reels;
}

std::string SpinFeature::reelsNamed(const List<int>& reels)
{
    List<std::string> numbers;
    for (const int reel : reels)
        numbers.push_back(std::to_string(reel + 1));
    if (numbers.empty())
        return {};
    return (numbers.count() == 1 ? "reel " : "reels ") + listed(numbers, "and");
}

std::string SpinFeature::listed(List<std::string> names, std::string_view lastWord)
{
    if (names.count() < 2)
        return names.empty() ? std::string() : names.front();
    const std::string last = names.back();
    names.pop_back();
    return join(names, ", ") + " " + std::string(lastWord) + " " + last;
}

std::string SpinFeature::symbolNamed(const std::string& symbol) const
{
    const DataNode& special = machine.content().setting("special_symbols")[symbol];
    if (special.isObject())
        return "the " + toLower(special["name"].asString());
    return machine.record["theme"]["symbols"][symbol].asString(symbol);
}

std::string SpinFeature::symbolsNamed(const List<std::string>& symbols, std::string_view lastJoin) const
{
    List<std::string> names;
    for (const std::string& symbol : symbols) {
        if (const std::string name = symbolNamed(symbol); !names.contains(name))
            names.push_back(name);
    }
    return listed(std::move(names), lastJoin);
}

BonusResult Bonus::play(Round& round) const
{
    round.markPlayed(*this);
    BonusResult result{DataNode::object({
        {"outcome_type", "bonus_game"},
        {"bonus_game", name},
        {"bonus_game_pay_table", payTableKey()},
    })};
    fill(round, result);
    return result;
}

double Bonus::averageWin() const
{
    return recipe["average_win"].asDouble(usualAverageWin);
}

void Bonus::expect(Expectation& expectation, double turns) const
{
    expectation.otherReturn += turns * averageWin();
}

double Bonus::roundedPrize(double credits)
{
    if (credits <= 0)
        return 0;
    const double step = std::max(1.0, std::pow(10, std::floor(std::log10(credits)) - 1));
    return std::max(1.0, std::round(credits / step) * step);
}

double Bonus::meanWinOverTrials(const std::function<double(Dice&)>& play) const
{
    constexpr int trialGames = 4000;
    Dice dice = Dice::seededBy(name);
    double total = 0;
    for (int game = 0; game < trialGames; ++game)
        total += play(dice);
    return total / trialGames;
}

std::string Bonus::title() const
{
    return recipe["title"].asString(usualTitle());
}

std::string Bonus::description() const
{
    return recipe["description"].asString(usualDescription());
}

void Bonus::publishPayTable(const std::string& payTableType, DataNode payTable)
{
    DataNode& tables = machine.gameData["bonus_game_pay_tables"];
    itemKeyed(tables, payTableType)["pay_tables"].push(std::move(payTable));
    // The client looks for a pick'em behind every slice that names a bonus, and takes a missing type for an error.
    if (payTableType == "wheel")
        itemKeyed(tables, "pickem");
}

std::string Bonus::payTableKey() const
{
    // A bonus that machines share keeps the pay table's name that they all look for.
    if (recipe.has("pay_table"))
        return recipe["pay_table"].asString();
    return name.starts_with(machine.key()) ? name : machine.key() + "_" + name;
}

void Bonus::publish(const std::string& payTableType, DataNode payTable)
{
    DataNode& gameData = machine.gameData;
    gameData["bonus_games_data"].push(DataNode::object({
        {"key_name", name},
        {"pay_table_type", payTableType},
        {"name", title()},
        {"paytable_description", description()},
        // Its picture is painted from the machine's record, under the bonus's own name.
        {"paytable_image_url", name},
        {"gift", recipe["gift"].asBool() ? 1 : 0},
    }));
    if (!payTableType.empty()) {
        payTable["key_name"] = payTableKey();
        publishPayTable(payTableType, std::move(payTable));
    }
    if (recipe.has("rule"))
        gameData["bonus_rules"].push(recipe["rule"])["bonus_game"] = name;
}

} // namespace standin
