#include "standin/slots/Generator.h"

#include "platform/base/Strings.h"
#include "standin/core/Content.h"
#include "standin/core/Dice.h"
#include "standin/slots/Machine.h"
#include "standin/slots/PaysBook.h"
#include "standin/slots/Wins.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

namespace standin {

namespace {

constexpr double usualAverageWin = 20;
constexpr int usualRunLength = 10;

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

void SpinFeature::playDrawnSpins(
    const ReelMode& mode, const std::string& seed, int spins, const std::function<void(Spin&)>& play)
{
    Dice dice = Dice::seededBy(seed);
    DataNode memory;
    Round round{.dice = dice, .memory = memory};
    for (int played = 0; played < spins; ++played) {
        PricingStop::betweenSpins();
        Spin spin(round, mode, memory);
        spin.stops = mode.reelSet.randomStops(dice);
        spin.grid = mode.reelSet.show(spin.stops);
        play(spin);
    }
}

namespace {

/// Runs of a mode played with some of its features, in their order, for a price.
struct PricingSide {
    const ReelMode& mode;
    List<const SpinFeature*> features;
    Dice dice;
    /// The account's memory, where the features play in the base game.
    DataNode kept;
    /// The room of the last spin's stops and grids, which the next takes over, so that a spin allocates less.
    List<int> stops;
    Grid landed;
    Grid grid;
};

/// Lends a spin the room that the side keeps, and takes it back when the spin goes.
class LentRoom {
public:
    LentRoom(Spin& spin, PricingSide& side)
        : spin(spin)
        , side(side)
    {
        spin.stops = std::move(side.stops);
        spin.stops.clear();
        spin.landed = std::move(side.landed);
        spin.grid = std::move(side.grid);
    }
    ~LentRoom()
    {
        side.stops = std::move(spin.stops);
        side.landed = std::move(spin.landed);
        side.grid = std::move(spin.grid);
    }
    LentRoom(const LentRoom&) = delete;
    LentRoom& operator=(const LentRoom&) = delete;

private:
    Spin& spin;
    PricingSide& side;
};

} // namespace

void SpinFeature::addPrice(PlayedPrice& sum, const PlayedPrice& added, double times)
{
    for (const auto& [win, hits] : added.wins.hits)
        sum.wins.hits[win] += times * hits;
    sum.wins.otherReturn += times * added.wins.otherReturn;
    for (const auto& [trigger, hits] : added.triggerHits)
        sum.triggerHits[trigger] += times * hits;
}

void SpinFeature::expectByPlay(Expectation& expectation, double turns) const
{
    // A share in the record would read as the feature's price, where nothing reads it.
    if (recipe.has("share"))
        throw Fault(name + " is priced by playing it and reads no \"share\": take it out of the record");
    if (!playedPrice)
        playedPrice = priceByPlay();
    for (const auto& [win, hits] : playedPrice->wins.hits)
        expectation.hits[win] += turns * hits;
    expectation.otherReturn += turns * playedPrice->wins.otherReturn;
    for (const auto& [trigger, hits] : playedPrice->triggerHits)
        trigger->expectHits(expectation, turns * hits);
}

SpinFeature::PlayedPrice SpinFeature::priceByPlay() const
{
    return playForPrice(spinsForPrice(), Roll::AsItFalls);
}

SpinFeature::PlayedPrice SpinFeature::priceByPlayWhenUp(double usualEvery) const
{
    // It is priced at the bet that opens it, where it rolls as its recipe says; the bets below leave it out.
    const double chance = 1 / std::max(recipe["every"].asDouble(usualEvery), 1.0);
    // What it adds on a spin that it comes up in, and how often the reels bring it by themselves on the others, which
    // is counted, since the few such spins would price what they pay poorly.
    // What it changes on the spins that it does not play, as the stops that it keeps off its symbols, is priced too.
    // Where the strips tell how often the reels bring it, that is exact, where counting it over the spins missed a
    // fifth of the few that the reels brought.
    double naturalShare = chanceByTheReels(ownMode->reelSet);
    PlayedPrice price;
    if (naturalShare < 0) {
        naturalShare = 0;
        price = playForPrice(pricingSpins, Roll::Down, &naturalShare);
    }
    // Where its roll brings it, it moves the stops to suit it, and what the moved stops pay is its own; where the
    // reels bring it by themselves, what they pay is the reels' own, which their pays have counted already. So what
    // it adds on stops that already suit it prices those: priced as a roll's, what the full reels pay was counted
    // twice, and a machine whose reels often filled with its symbol had its pays cut to three or four points under
    // its mark.
    // Up, it is played in blocks, as many as its own spins for a price allow, until what it adds to the machine's
    // return is known within a few tenths of a point: respins that pay unevenly from one spin to the next, as on
    // stacked reels, need many more than the one block that features paying about alike stop after.
    const bool isBroughtByTheReels = naturalShare > 0 && chance < 1;
    PriceSpread spread{.upWeight = chance, .suitedWeight = isBroughtByTheReels ? (1 - chance) * naturalShare : 0};
    const int blockSpins = pricingSpins / 4;
    const int mostBlocks = std::max(spinsForPrice() / 4 / blockSpins, 1);
    PlayedPrice up;
    PlayedPrice onSuitedStops;
    int blocks = 0;
    do {
        PlayedPrice suitedInBlock;
        PlayedPrice* const suited = isBroughtByTheReels ? &suitedInBlock : nullptr;
        addPrice(up, playForPrice(blockSpins, Roll::Up, nullptr, suited, &spread, blocks), 1);
        addPrice(onSuitedStops, suitedInBlock, 1);
        ++blocks;
    } while (blocks < mostBlocks && 2 * spread.error() * spreadOnTheReturn(spread) > closeEnoughPrice);
    PlayedPrice whatItAdds;
    addPrice(whatItAdds, price, 1 - chance);
    addPrice(whatItAdds, up, chance / blocks);
    addPrice(whatItAdds, onSuitedStops, (1 - chance) * naturalShare / blocks);
    return whatItAdds;
}

double SpinFeature::PriceSpread::error() const
{
    if (runs < 2)
        return std::numeric_limits<double>::infinity();
    const double mean = sum / runs;
    return std::sqrt(std::max(squares / runs - mean * mean, 0.0) / (runs - 1));
}

void SpinFeature::PriceSpread::add(double value)
{
    ++runs;
    sum += value;
    squares += value * value;
}

double SpinFeature::spreadOnTheReturn(const PriceSpread& spread) const
{
    // Its mode's spins for each paid spin carry it into the return: in free spins, as many as its bonus plays, as
    // often as its recipe, or that of the bonus that leads to it, brings it; every spin where none says.
    double every = 0;
    for (const Generator* bonus = parent; bonus && every < 1; bonus = bonus->parent)
        every = bonus->recipe["every"].asDouble();
    const double spins = parent ? std::max(parent->recipe["spins"].asDouble(usualRunLength), 1.0) : 1;
    const double turns = every >= 1 ? std::min(spins / every, 1.0) : 1;
    // The machine's line pays, sized for its mark once the features' prices are added, shrink what it adds on the
    // table of the reels alone, as far as it adds.
    const double mark = machine.mark();
    const double added = std::max(turns * spread.sum / std::max(spread.runs, 1.0), 0.0);
    return turns * mark / (mark + added);
}

SpinFeature::PlayedPrice SpinFeature::playForPrice(
    int spins, Roll roll, double* playedShare, PlayedPrice* onSuitedStops, PriceSpread* spread, int block) const
{
    const ReelMode& mode = *ownMode;
    // A run of the free spins that it lies in, or single paid spins, whose account it keeps for good.
    const int runLength = parent ? std::max(parent->recipe["spins"].asInt(usualRunLength), 1) : 1;
    const int runs = std::max(spins / runLength, 1);
    const double each = 1.0 / (runs * runLength);
    const double wager = static_cast<double>(std::max<int64_t>(machine.baseWager(), 1));

    // The features before it in the mode change the grid that it plays on, as reels in front of the reels do, and
    // it may change what they pay, so it is priced as what it adds to them: runs with it and those before it, less
    // runs with those before it alone. Every feature of a mode priced so, the prices add up to what they all pay
    // together over the reels alone. Both sides see the same stops wherever they draw them from the mode's reels.
    const List<const SpinFeature*>& all = mode.spinFeatures();
    const auto self = std::ranges::find(all, this);
    const std::string rolled = roll == Roll::Up ? " up" : roll == Roll::Down ? " down" : "";
    const std::string seed = name + rolled + (block > 0 ? " " + std::to_string(block) : "");
    PricingSide without{mode, List<const SpinFeature*>(all.begin(), self), Dice::seededBy(seed + " without")};
    PricingSide with{mode, List<const SpinFeature*>(all.begin(), self), Dice::seededBy(seed + " with")};
    with.features.push_back(this);
    // With `onSuitedStops`, a third side plays without it on the stops that it moved to on the first.
    PricingSide suited{mode, without.features, Dice::seededBy(seed + " suited")};
    Dice stopDice = Dice::seededBy(seed);

    // What grows over the run plays runs that the mode's triggers lengthen as they do a player's, and its price is
    // for a spin of such a run, as long on average as the bonus counts its runs: their spins and what triggers add.
    const bool isLengthened = parent && growsOverTheRun();
    double lengthenedSpins = runs * runLength;

    // Where the feature left a spin's grid as its stops showed it, the side without it, which has no features of its
    // own, finds the same wins on the same stops: they are handed over rather than found again, which halves the work
    // of a feature that seldom comes up.
    struct WinsOfAStop {
        List<int> stops;
        int64_t multiplier = 1;
        List<Win> wins;
    };
    const bool isOverThoseBefore =
        isPricedOverThoseBefore() && roll == Roll::AsItFalls && !playedShare && !onSuitedStops;
    const bool isWithoutPlain = without.features.empty() && !isOverThoseBefore;
    List<std::optional<WinsOfAStop>> foundWithIt;

    PlayedPrice price;
    // With `playedShare`, the spins that it plays on are counted and left out of the price on both sides.
    List<int> playedAt;
    // What a run paid, in bets a spin, for the spread of a price played in blocks.
    const auto paidInBets = [&](const Expectation& paid) {
        return spread ? (machine.linePays().expectedCredits(paid) / wager + paid.otherReturn) * runs : 0.0;
    };
    const auto playRun = [&](PricingSide& side, const List<List<int>>& stops, double sign, PlayedPrice& into,
                             List<List<int>>* moved) {
        DataNode runMemory;
        Round round{.dice = side.dice, .memory = parent ? runMemory : side.kept, .betMultiplier = opensAt()};
        // What the run pays, which a multiplier of all that it has won may grow.
        Expectation paid;
        FreeSpinRun run(runLength);
        while (!run.isOver()) {
            PricingStop::betweenSpins();
            const int index = run.place();
            Spin spin(round, mode, round.memory, run);
            const LentRoom room(spin, side);
            spin.isPriced = true;
            // Up, it comes up on every spin as though forced; down, only where the reels bring it by themselves, and
            // the features before it only so too, on both sides alike.
            if (roll == Roll::Up && &side == &with && !round.isForced(*this))
                round.forced.push_back(this);
            spin.isQuiet = roll == Roll::Down;
            if (playedShare)
                round.played.remove(name);
            for (const SpinFeature* feature : side.features)
                feature->beforeStops(spin);
            if (spin.stops.empty())
                spin.stops = spin.reelSet == &mode.reelSet && index < stops.count() && !stops[index].empty()
                    ? stops[index]
                    : spin.reelSet->randomStops(side.dice);
            for (const SpinFeature* feature : side.features)
                feature->adjustStops(spin);
            if (moved && index < runLength)
                moved->push_back(spin.reelSet == &mode.reelSet ? spin.stops : List<int>());
            spin.reelSet->showInto(spin.stops, spin.landed);
            for (const Trigger& trigger : mode.triggers) {
                if (trigger.isHit(spin.landed))
                    spin.triggered.push_back(&trigger);
            }
            spin.grid = spin.landed;
            for (const SpinFeature* feature : side.features)
                feature->mutate(spin);
            std::optional<WinsOfAStop>* found =
                isWithoutPlain && index < foundWithIt.count() ? &foundWithIt[index] : nullptr;
            if (&side == &without && found && *found && spin.reelSet == &mode.reelSet && (*found)->stops == spin.stops
                && (*found)->multiplier == spin.winMultiplier)
                spin.wins = std::move((*found)->wins);
            else
                spin.wins = mode.winsOf(spin);
            if (&side == &with && isWithoutPlain && index < runLength) {
                foundWithIt.resize(std::max(foundWithIt.count(), index + 1));
                foundWithIt[index].reset();
                if (spin.reelSet == &mode.reelSet && spin.grid == spin.landed && !spin.paidLines)
                    foundWithIt[index] = WinsOfAStop{spin.stops, spin.winMultiplier, spin.wins};
            }
            for (const SpinFeature* feature : side.features)
                feature->afterWins(spin);
            int addedByTriggers = 0;
            for (const Trigger* trigger : spin.triggered)
                addedByTriggers += isLengthened ? trigger->spinsOfAHit(side.dice) : 0;
            spin.addedSpins += addedByTriggers;
            if (playedShare && &side == &with && round.played.contains(name)) {
                *playedShare += 1.0 / (runs * runLength);
                playedAt.push_back(index);
            }
            // A spin that a feature adds to the run counts whole, and one that a run ended early never plays counts
            // nothing; what the triggers add lengthens the run only as far as it holds them, as in play.
            const int held = run.moveOn(spin);
            if (&side == &without || isOverThoseBefore)
                lengthenedSpins += std::min(addedByTriggers, held);
            if (playedAt.contains(index))
                continue;
            if (spin.runFactor != 1) {
                for (auto& [win, hits] : paid.hits)
                    hits *= static_cast<double>(spin.runFactor);
                paid.otherReturn *= static_cast<double>(spin.runFactor);
            }
            for (const Trigger* trigger : spin.triggered)
                into.triggerHits[trigger] += sign * each;
            paid.addWins(spin.wins, each);
            // Respins and second deals pay hits of the table too; what is left of the extra credits is credits.
            int64_t besideCredits = 0;
            for (const Win& win : spin.besideWins)
                besideCredits += win.total();
            paid.addWins(spin.besideWins, each);
            paid.otherReturn += each * static_cast<double>(spin.extraCredits - besideCredits) / wager;
        }
        for (const auto& [win, hits] : paid.hits)
            into.wins.hits[win] += sign * hits;
        into.wins.otherReturn += sign * paid.otherReturn;
        return paidInBets(paid);
    };
    for (int run = 0; run < runs; ++run) {
        List<List<int>> stops;
        for (int index = 0; index < runLength; ++index)
            stops.push_back(mode.reelSet.randomStops(stopDice));
        // Each run starts both sides on the same dice, so that the features before it roll alike on both until it
        // draws dice of its own: what they pay apart from it then mostly cancels out, where dice of their own for each
        // side left the price as uncertain as theirs.
        const Dice runDice(static_cast<uint64_t>(stopDice.fraction() * 0x1p53));
        with.dice = runDice;
        without.dice = runDice;
        playedAt.clear();
        foundWithIt.clear();
        if (isOverThoseBefore) {
            playRun(with, stops, 1, price, nullptr);
            continue;
        }
        if (!onSuitedStops) {
            const double paidWith = playRun(with, stops, 1, price, nullptr);
            const double paidWithout = playRun(without, stops, -1, price, nullptr);
            if (spread)
                spread->add(spread->upWeight * (paidWith - paidWithout));
            continue;
        }
        PlayedPrice withIt;
        List<List<int>> moved;
        const double paidWith = playRun(with, stops, 1, withIt, &moved);
        addPrice(price, withIt, 1);
        addPrice(*onSuitedStops, withIt, 1);
        const double paidWithout = playRun(without, stops, -1, price, nullptr);
        suited.dice = runDice;
        const double paidOnSuited = playRun(suited, moved, -1, *onSuitedStops, nullptr);
        if (spread)
            spread->add(spread->upWeight * (paidWith - paidWithout) + spread->suitedWeight * (paidWith - paidOnSuited));
    }
    if (isLengthened) {
        PlayedPrice perSpin;
        addPrice(perSpin, price, runs * runLength / lengthenedSpins);
        price = std::move(perSpin);
        if (onSuitedStops) {
            PlayedPrice suitedPerSpin;
            addPrice(suitedPerSpin, *onSuitedStops, runs * runLength / lengthenedSpins);
            *onSuitedStops = std::move(suitedPerSpin);
        }
    }
    // What the reels and the features before it pay is a price of each spin played, so it comes off once the runs'
    // pay is one of each spin that they played, lengthened as they were.
    if (isOverThoseBefore)
        takeOffWhatThoseBeforePay(price, without.features);
    std::erase_if(price.triggerHits, [](const auto& entry) { return entry.second == 0; });
    if (onSuitedStops)
        std::erase_if(onSuitedStops->triggerHits, [](const auto& entry) { return entry.second == 0; });
    return price;
}

void SpinFeature::takeOffWhatThoseBeforePay(PlayedPrice& price, const List<const SpinFeature*>& before) const
{
    // The mode's reels are priced by their strips and its triggers by their chance, as its own expectation counts
    // them, so what the runs played here paid on top of that is what its features add together.
    const ReelMode& mode = *ownMode;
    Expectation reels;
    expectWins(reels, mode.reelSet, machine.symbols.paying.count(), 1);
    for (const auto& [win, hits] : reels.hits)
        price.wins.hits[win] -= hits;
    price.wins.otherReturn -= reels.otherReturn;
    for (const Trigger& trigger : mode.triggers)
        price.triggerHits[&trigger] -= trigger.chance(mode.reelSet);
    for (const SpinFeature* feature : before) {
        if (!feature->playedPrice)
            throw Fault(
                name + " is priced over the features before it, and " + feature->name + " is not priced by playing it");
        addPrice(price, *feature->playedPrice, -1);
    }
}

bool SpinFeature::comesUp(Spin& spin, double usualEvery) const
{
    const double every = recipe["every"].asDouble(usualEvery);
    const bool isForced = spin.round.isForced(*this);
    // A feature with a checkpoint plays only at that many bets or more; a tester may still force it.
    if (!isForced && spin.round.betMultiplier < opensAt())
        return false;
    const bool isCertain = every <= 1 || isForced;
    if (!isCertain && (spin.isQuiet || !spin.round.dice.oneIn(every)))
        return false;
    spin.round.markPlayed(*this);
    spin.comeUp.push_back(this);
    return true;
}

bool SpinFeature::cameUp(Spin& spin, double usualEvery) const
{
    return spin.comeUp.contains(this) || comesUp(spin, usualEvery);
}

void SpinFeature::landWhenForced(
    Spin& spin, const std::string& symbol, const List<int>& onReels, const List<int>& offReels) const
{
    if (!spin.round.isForced(*this))
        return;
    for (const int reel : onReels)
        spin.reelSet->stopOn(spin.stops, reel, symbol, spin.round.dice);
    for (const int reel : offReels)
        spin.reelSet->stopOff(spin.stops, reel, symbol, spin.round.dice);
}

bool SpinFeature::acceptsWhenForced(const Spin& spin, const std::function<bool(const Win&)>& wins) const
{
    return !spin.round.isForced(*this) || std::ranges::any_of(spin.mode.winsOf(spin.landed), wins);
}

List<int> SpinFeature::firstReels(const Spin& spin, int count)
{
    List<int> reels;
    for (int reel = 0; reel < count && reel < spin.reelSet->shape.reelCount(); ++reel)
        reels.push_back(reel);
    return reels;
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

std::string Generator::listed(List<std::string> names, std::string_view lastWord)
{
    if (names.count() < 2)
        return names.empty() ? std::string() : names.front();
    const std::string last = names.back();
    names.pop_back();
    return join(names, ", ") + " " + std::string(lastWord) + " " + last;
}

std::string SpinFeature::roleTold(
    const std::string& role, const List<std::string>& pictures, const List<std::string>& words)
{
    // A role is written for a symbol's entry, where the picture stands beside the words and "it" is that picture.
    // Away from an entry the pictures take the place that a person would give the symbol in the sentence. Each shape
    // below is one that the roles are written in, told by its words, so that a sentence of another shape is never
    // taken for it: a role that opens with a plural ("Wilds that land...") or with "Its" has a subject of its own.
    const std::string any = listed(pictures, "or");
    // A picture is small beside the words, and one that opens a sentence reads as a stray mark: a sentence that the
    // symbols open names them in words alone, "The bombing target turns wild...". A picture after the words that
    // name it says nothing more, and at the text's height a drawing of thin strokes reads as a stray mark too.
    const std::string subject = [&] {
        if (words.count() != pictures.count()
            || std::ranges::any_of(words, [](const std::string& word) { return word.empty(); }))
            return any;
        return "The " + listed(words, "or");
    }();
    // The verbs that a role opens with where the symbol is their subject: "Turns wild where it lands."
    static const std::string verbs = "fills|lands|lights|multiplies|pays|slides|stands|starts|stays|turns";
    if (role.starts_with("It "))
        return subject + role.substr(2);
    static const std::regex opensWithAVerb("^(?:" + verbs + ")\\b", std::regex::icase);
    if (std::regex_search(role, opensWithAVerb))
        return subject + " " + toLower(role.substr(0, 1)) + role.substr(1);
    // "On the multiplier reel, multiplies...": one of those verbs after an opening clause.
    static const std::regex afterClause("^([A-Z][^,]*), (?:" + verbs + ")\\b");
    if (std::smatch clause; std::regex_search(role, clause, afterClause))
        return clause[1].str() + ", " + any + " " + role.substr(clause[1].length() + 2);
    // "Collect one of each, ...": the set is the pictures, where "each" stands alone and not before a noun.
    static const std::regex oneOfEach(R"(\bone of each(?=[,.]))");
    if (std::smatch each; std::regex_search(role, each, oneOfEach))
        return each.prefix().str() + "one each of " + listed(pictures, "and") + each.suffix().str();
    // "Land 3 or more anywhere...": a count with no noun of its own, which the pictures then follow.
    static const std::regex counted(R"(^(Land [0-9]+ or more|More than [0-9]+) (?=(?:anywhere|in view|on|across)\b))");
    if (std::smatch count; std::regex_search(role, count, counted))
        return count[1].str() + " " + any + " " + role.substr(count[1].length() + 1);
    for (const std::string_view object : {" any one of these.", " it."}) {
        if (role.ends_with(object))
            return role.substr(0, role.size() - object.size()) + " " + any + ".";
    }
    // "it" as a word of its own, and not the "it" of "it's", which the pictures cannot stand for.
    static const std::regex it(R"(\bit\b(?!'))");
    if (std::smatch word; std::regex_search(role, word, it))
        return word.prefix().str() + any + word.suffix().str();
    return subject + ": " + role;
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

DataNode Bonus::wheelRound(const List<int64_t>& credits, int firstId)
{
    DataNode round = DataNode::object({{"wins", DataNode::array()}});
    for (int i = 0; i < credits.count(); ++i)
        round["wins"].push(DataNode::object({{"id", firstId + i}, {"credits", credits[i]}}));
    return round;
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
    for (int game = 0; game < trialGames; ++game) {
        PricingStop::betweenSpins();
        total += play(dice);
    }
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
