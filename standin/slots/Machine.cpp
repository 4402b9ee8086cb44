#include "standin/slots/Machine.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "standin/core/Content.h"
#include "standin/core/Refusal.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr double usualReturn = 0.945;
/// Line wins keep at least this much, however rich the bonuses are.
constexpr double leastLineReturn = 0.2;
/// The least that any bet may be priced to return, where a feature gated by the bet is left out below it, and the
/// furthest from the mark that a bet may be priced where such features play at some bets and not at others. A point or
/// two inside what the return walk holds a machine to leaves room for the error of the played prices.
constexpr double leastReturnAtAnyBet = 0.92;
constexpr double furthestFromMark = 0.02;
constexpr int usualShortestRun = 3;
constexpr int usualWilds = 3;
constexpr int mostTriesForAim = 100'000;

std::optional<Round::Aim> aimNamed(const std::string& name)
{
    if (name == "loss")
        return Round::Aim::Loss;
    if (name == "win")
        return Round::Aim::Win;
    if (name == "big_win")
        return Round::Aim::BigWin;
    return std::nullopt;
}

/// What a spin is expected to bring, halfway between two bets.
Expectation halfwayBetween(const Expectation& one, const Expectation& other)
{
    Expectation halfway{.otherReturn = (one.otherReturn + other.otherReturn) / 2};
    for (const Expectation* each : {&one, &other}) {
        for (const auto& [win, hits] : each->hits)
            halfway.hits[win] += hits / 2;
    }
    return halfway;
}

/// The stops at which a client first shows the reels of a mode where the head of each strip, which it shows before
/// its first spin, would show a bonus's trigger won: a reel that holds the trigger's symbol there starts on the first
/// window without it, until the trigger is no longer won. One-based reels to stops, as spins name them; empty where
/// the heads win nothing.
DataNode openingStops(const ReelMode& mode)
{
    const ReelSet& reels = mode.reelSet;
    DataNode moved = DataNode::object();
    if (reels.shape.isIndependent)
        return moved;
    List<int> stops;
    for (int reel = 0; reel < reels.shape.reelCount(); ++reel)
        stops.push_back(reels.shape.rows[reel] - 1);
    for (const Trigger& trigger : mode.triggers) {
        const std::string symbol = trigger.symbol.substr(0, trigger.symbol.find('-'));
        for (int reel = 0; reel < reels.shape.reelCount() && trigger.isHit(reels.show(stops)); ++reel) {
            const int head = stops[reel];
            while (stops[reel] + 1 < reels.strips[reel].count() && reels.show(stops).shows(reel, symbol))
                ++stops[reel];
            if (stops[reel] != head)
                moved[std::to_string(reel + 1)] = stops[reel];
        }
    }
    return moved;
}

} // namespace

Machine::Machine(const std::string& key, const Content& content, const std::optional<MachinePrices>& settled)
    : record(key, content)
    , symbols(content, record.paySymbols())
    , contentRef(content)
    , drawingWords(content.setting("drawing_names"))
    , smallestWager(content.globalItem("wager_sets", record.wagerSet())["wagers"][0]["wager"].asLong())
{
    if (smallestWager <= 0)
        throw Fault(key + " names the unknown wager set " + record.wagerSet());
    for (const DataNode& wager : content.globalItem("wager_sets", record.wagerSet())["wagers"].items())
        offeredMultipliers.push_back(wager["wager"].asLong() / smallestWager);
    // A machine whose client restores its reels to strips of known names gives its base reel set that name.
    base = &addMode(content.machines()[key]["base_reel_set"].asString(key + "_base"), content.machines()[key], nullptr);
    if (settled) {
        // The strips that the aim laid follow from the shares that it settled on, so they are laid at once.
        if (settled->stopShares.count() != modes.count())
            throw Fault(key + " has " + std::to_string(modes.count()) + " reel modes, not "
                + std::to_string(settled->stopShares.count()));
        for (int i = 0; i < modes.count(); ++i)
            modes[i]->layStripsAt(settled->stopShares[i]);
        pays = settled->pays;
    } else {
        layStripsForWhatFeaturesBringIn();
        settlePays();
    }
    finishGameData();
}

MachinePrices Machine::prices() const
{
    MachinePrices prices{.pays = pays};
    for (const auto& mode : modes)
        prices.stopShares.push_back(mode->stopShares());
    return prices;
}

ReelMode& Machine::addMode(const std::string& modeKey, const DataNode& recipe, const Generator* owner)
{
    // Built before it is listed, since its generators may add modes of their own.
    auto mode = std::make_unique<ReelMode>(*this, modeKey, recipe, owner);
    return *modes.emplace_back(std::move(mode));
}

DataNode Machine::stripRecipe(const DataNode& recipe) const
{
    DataNode strips = record.inherited("strips", recipe);
    if (record["theme"]["symbols"].has("WD") && !strips.get("counts").has("WD"))
        strips["counts"]["WD"] = DataNode::array({0, usualWilds});
    return strips;
}

const Generator& Machine::addGenerator(const GeneratorSetup& setup)
{
    std::unique_ptr<Generator> generator = Generator::create(setup);
    if (generatorNames().contains(generator->name))
        throw Fault(key() + " has two recipes named " + generator->name);
    return *generators.emplace_back(std::move(generator));
}

LinePays Machine::tableFor(const Expectation& expectation, double bets) const
{
    int longestRun = 0;
    for (const auto& mode : modes)
        longestRun = std::max(longestRun, mode->lineSet.shape.reelCount());
    const int shortestRun = std::clamp(record["grid"]["shortest_run"].asInt(usualShortestRun), 1, longestRun);
    return LinePays(symbols.paying.count(), shortestRun, longestRun, expectation,
        bets * static_cast<double>(smallestWager), payShape());
}

PayShape Machine::payShape() const
{
    const PayShape usual;
    const PayShape shape{.spread = record["pays"]["spread"].asDouble(usual.spread),
        .growth = record["pays"]["growth"].asDouble(usual.growth)};
    // Past these a table reads wrong: symbols that pay alike, or a run of five worth a thousand of three.
    if (shape.spread < 2 || shape.spread > 30 || shape.growth < 1.5 || shape.growth > 6)
        throw Fault(key() + "'s pays want a spread from 2 to 30 and a growth from 1.5 to 6");
    return shape;
}

LinePays Machine::tableOfTheReelsAlone() const
{
    Expectation reelsAlone;
    expectWins(reelsAlone, base->reelSet, symbols.paying.count(), 1);
    return tableFor(reelsAlone, mark());
}

double Machine::mark() const
{
    return record["return"].asDouble(usualReturn);
}

void Machine::layStripsForWhatFeaturesBringIn()
{
    const auto bringsIn = [](const auto& mode) { return mode->hasFeaturesThatBringTriggersIn(); };
    if (std::ranges::none_of(modes, bringsIn))
        return;
    // A bonus that a feature brings onto the grid, as a tumble's refills do, comes more often than its stops show it,
    // so its strips are laid again for the rate that its recipe asks, all told. The refills find their wins with the
    // table that the base reels alone would have, as the features priced by play do.
    pays = tableOfTheReelsAlone();
    for (const auto& mode : modes)
        mode->aimTriggersPastWhatFeaturesBringIn();
}

int64_t Machine::playsAsAt(int64_t betMultiplier) const
{
    int64_t opened = 1;
    for (const auto& generator : generators) {
        if (const auto* feature = dynamic_cast<const SpinFeature*>(generator.get());
            feature && feature->opensAt() <= betMultiplier)
            opened = std::max(opened, feature->opensAt());
    }
    return opened;
}

void Machine::settlePays()
{
    // Features that are priced by playing them find their wins with the table that the base reels alone would have.
    // What they count are hits, which hold at the final scale as well.
    pays = tableOfTheReelsAlone();
    // The bets that play apart, each from the bet that opens its features.
    List<int64_t> apart;
    for (const int64_t multiplier : offeredMultipliers) {
        if (const int64_t opened = playsAsAt(multiplier); !apart.contains(opened))
            apart.push_back(opened);
    }
    Expectation expectation{.betMultiplier = offeredMultipliers.back()};
    base->expect(expectation, 1);
    if (apart.count() > 1) {
        // One table pays at every bet, so the bets from a feature's checkpoint return more than those below it by its
        // price. Sized at the largest bet, the smallest came short by all of it (Titan Grove by 2.2 points), so it is
        // sized halfway between the two: the smallest bet returns as far under the mark as the largest over it.
        Expectation smallest{.betMultiplier = apart.front()};
        base->expect(smallest, 1);
        expectation = halfwayBetween(smallest, expectation);
    }
    pays = tableFor(expectation, std::max(mark() - expectation.otherReturn, leastLineReturn));
    if (apart.count() == 1)
        return;
    for (const int64_t multiplier : apart) {
        const double returned = pricedReturnAt(multiplier);
        if (returned < leastReturnAtAnyBet || std::abs(returned - mark()) > furthestFromMark)
            throw Fault(formatText("{0} returns {1:P1} at {2} times the smallest bet, where the features gated by the "
                                   "bet play only from the bets that open them: more than {3:P0} from its mark of "
                                   "{4:P1}, or under the {5:P0} that every bet must. Make them pay less",
                key(), returned, multiplier, furthestFromMark, mark(), leastReturnAtAnyBet));
    }
}

double Machine::pricedReturnAt(int64_t betMultiplier) const
{
    Expectation expectation{.betMultiplier = betMultiplier};
    base->expect(expectation, 1);
    return pays.expectedCredits(expectation) / static_cast<double>(smallestWager) + expectation.otherReturn;
}

void Machine::finishGameData()
{
    gameData["key_name"] = key();
    gameData["base_wager"] = smallestWager;
    gameData["base_pay_table"] = base->key;
    gameData["num_visible_symbols"] = base->lineSet.shape.tallestReel();
    for (const auto& mode : modes)
        gameData["pay_tables"].push(mode->describePayTable());
    // The base game's own features get a page of the pay table, one line each, beside what the bonuses' pages and
    // the special symbols' entries tell.
    DataNode& features = gameData["paytable_features"] = DataNode::array();
    for (const SpinFeature* feature : base->spinFeatures()) {
        for (const std::string& line : featureLines(*feature)) {
            if (!std::ranges::any_of(features.items(), [&](const DataNode& said) { return said.asString() == line; }))
                features.push(DataNode(line));
        }
    }
    for (const auto& [name, glyph] : record["theme"]["symbols"].members()) {
        DataNode& symbol = gameData["symbols"].push(specialEntryOf(name));
        symbol["is_paytable_special"] = symbol.isObject();
        if (symbol.isObject()) {
            const std::string usual = symbol["description"].asString();
            symbol["description"] = describeSymbol(name, name == "WD" ? describeWild(usual) : usual);
        }
        symbol["is_paytable_symbol"] = symbols.paying.contains(name);
        symbol["key_name"] = name;
    }
    publishCheckpoints();
    publishBonusPages();
    if (record["game_data"].isObject())
        gameData.merge(record["game_data"]);
}

void Machine::publishCheckpoints()
{
    // The client shows a gated feature as on from the bet, in credits, that the base reel set names for it.
    for (DataNode& reelSet : gameData["reel_sets"].items()) {
        if (reelSet["key_name"].asString() != base->reelSet.key)
            continue;
        for (const auto& generator : generators) {
            if (const int checkpoint = generator->recipe["checkpoint"].asInt(0); checkpoint > 0)
                reelSet["checkpoint_wager"][generator->name] = checkpoint * smallestWager;
        }
    }
}

DataNode Machine::specialEntryOf(const std::string& name) const
{
    const DataNode& specials = contentRef.setting("special_symbols");
    if (specials[name].isObject()) {
        // A special that no reel carries and that nothing here starts would only tell of what its kind usually does.
        return isOnAnyStrip(name) || !describeSymbol(name, "").empty() ? specials[name] : DataNode();
    }
    // A symbol of a special kind under a number of its own, such as a second bonus symbol that starts a bonus of its
    // own, is told as its kind.
    const size_t digits = name.find_last_not_of("0123456789") + 1;
    const std::string kind = name.substr(0, digits);
    if (digits == name.size() || !specials[kind].isObject() || !startsABonus(name))
        return DataNode();
    return specials[kind];
}

bool Machine::startsABonus(const std::string& name) const
{
    for (const auto& mode : modes) {
        if (std::ranges::any_of(mode->triggers, [&](const Trigger& trigger) { return trigger.symbol == name; }))
            return true;
    }
    return std::ranges::any_of(
        generators, [&](const auto& generator) { return !generator->triggerRole(name).empty(); });
}

bool Machine::isOnAnyStrip(const std::string& name) const
{
    for (const DataNode& strip : gameData["reel_strips"].items()) {
        for (const DataNode& symbol : strip["symbols"].items()) {
            const std::string shown = symbol.asString();
            if (shown == name || shown.starts_with(name + "-"))
                return true;
        }
    }
    return false;
}

std::string Machine::describeSymbol(const std::string& name, const std::string& usual) const
{
    // What this machine's own recipes do with the symbol says more than what such a symbol usually does.
    List<std::string> roles;
    const auto add = [&roles](const std::string& role) {
        if (!role.empty() && !roles.contains(role))
            roles.push_back(role);
    };
    // The base game's reels come first: free spins' modes are made while the base game's is.
    List<const ReelMode*> inOrder = {base};
    for (const auto& mode : modes) {
        if (mode.get() != base)
            inOrder.push_back(mode.get());
    }
    for (const ReelMode* mode : inOrder) {
        for (const Trigger& trigger : mode->triggers) {
            if (trigger.symbol != name)
                continue;
            const std::string role = trigger.describe();
            if (mode == base) {
                add(role);
                continue;
            }
            // Free spins that the same landing retriggers say only what it brings there.
            const std::string landing = trigger.landing() + " to ";
            if (std::ranges::any_of(roles, [&](const std::string& said) { return said.starts_with(landing); })) {
                // "to start X or win 4 more free spins" is said of the landing: "starts X or wins 4 more".
                const std::string brings = " " + trigger.brings() + ".";
                add("In free spins, landing them again"
                    + replaceAll(replaceAll(brings, " start ", " starts "), " win ", " wins "));
            } else {
                add("In free spins, " + toLower(role.substr(0, 1)) + role.substr(1));
            }
        }
    }
    for (const auto& generator : generators) {
        add(generator->triggerRole(name));
        add(generator->symbolRole(name));
    }
    if (roles.empty())
        return usual;
    // A wild's substitution is worth saying before anything else that it does.
    if (name == "WD")
        roles.insert(roles.begin(), usual);
    return join(roles, " ");
}

std::string Machine::describeWild(const std::string& usual) const
{
    // A wild pays as every paying symbol and as nothing else, so the specials that this machine shows are the
    // exceptions worth naming; a machine without them has none.
    // Two symbols of one name, as two bonus symbols that start bonuses of their own, are named once and counted as
    // two.
    List<std::string> exceptions;
    int excepted = 0;
    for (const auto& [name, glyph] : record["theme"]["symbols"].members()) {
        if (name == "WD" || symbols.paying.contains(name))
            continue;
        const DataNode special = specialEntryOf(name);
        if (!special.isObject())
            continue;
        ++excepted;
        if (!exceptions.contains(toLower(special["name"].asString())))
            exceptions.push_back(toLower(special["name"].asString()));
    }
    if (exceptions.empty() || !usual.ends_with('.'))
        return usual;
    return usual.substr(0, usual.size() - 1) + " but the " + join(exceptions, " and ")
        + (excepted > 1 ? " symbols." : " symbol.");
}

std::string Machine::drawingNamed(const std::string& symbol) const
{
    // A drawing is filed under what it shows, "art/farrowyn01/symbols/bombing_target", which is the symbol's name
    // in words; a theme that draws it by its emoji alone has none.
    const std::string drawing = record["theme"]["symbol_drawings"][symbol].asString();
    if (drawing.empty())
        return {};
    return drawingWords.wordsOf(drawing.substr(drawing.find_last_of('/') + 1));
}

bool Machine::isToldBySymbol(const SpinFeature& feature) const
{
    for (const auto& [name, glyph] : record["theme"]["symbols"].members()) {
        if (contentRef.setting("special_symbols")[name].isObject() && !feature.symbolRole(name).empty())
            return true;
    }
    return false;
}

bool Machine::isTestersOnly(const SpinFeature& feature)
{
    const std::string type = feature.recipe["type"].asString();
    return type == "tester_stops" || type == "jackpot" || type == "big_win";
}

List<std::string> Machine::featureLines(const SpinFeature& feature) const
{
    if (isTestersOnly(feature) || isToldBySymbol(feature))
        return {};
    if (std::string note = feature.note(); !note.empty())
        return {std::move(note)};
    // A feature that tells only what it does with symbols of its own, which have no entries, says it of their
    // pictures, once for all the symbols that it treats alike.
    List<std::string> roles;
    List<List<std::string>> pictures;
    List<List<std::string>> words;
    for (const auto& [name, glyph] : record["theme"]["symbols"].members()) {
        const std::string role = feature.symbolRole(name);
        if (role.empty())
            continue;
        const auto said = std::ranges::find(roles, role);
        if (said == roles.end()) {
            roles.push_back(role);
            pictures.push_back({glyph.asString()});
            words.push_back({drawingNamed(name)});
        } else if (List<std::string>& shown = pictures[said - roles.begin()]; !shown.contains(glyph.asString())) {
            shown.push_back(glyph.asString());
            words[said - roles.begin()].push_back(drawingNamed(name));
        }
    }
    List<std::string> lines;
    for (int i = 0; i < roles.count(); ++i)
        lines.push_back(SpinFeature::roleTold(roles[i], pictures[i], words[i]));
    return lines;
}

List<std::string> Machine::untoldFeatures() const
{
    // The base game's features are told on the page of features, a bonus's on the bonus's own page.
    List<std::string> untold;
    for (const auto& mode : modes) {
        for (const SpinFeature* feature : mode->spinFeatures()) {
            // A feature that pays through its mode's triggers, as a retrigger's spins, is told by their sentence.
            const bool isToldByTrigger = std::ranges::any_of(mode->triggers, [&](const Trigger& trigger) {
                return std::ranges::any_of(trigger.prizes, [&](const auto& prize) { return prize.source == feature; });
            });
            if (!isTestersOnly(*feature) && !isToldBySymbol(*feature) && !isToldByTrigger
                && featureLines(*feature).empty())
                untold.push_back(feature->name);
        }
    }
    return untold;
}

DataNode Machine::describeStart(const DataNode& memory) const
{
    DataNode event = DataNode::object({{"game", key()}, {"base_reel_set", base->reelSet.key}});
    for (const auto& generator : generators)
        generator->describeStart(memory, event);
    // A generator that tells of its reels itself says where they start.
    if (!event.has("reel_info")) {
        for (const auto& mode : modes) {
            DataNode stops = openingStops(*mode);
            if (stops.size() == 0)
                continue;
            event["reel_info"].push(DataNode::object({{"type", mode->owner ? "freespin_background" : "background"},
                {"reel_set", mode->reelSet.key}, {"stops", std::move(stops)}}));
        }
    }
    if (record["game_started"].isObject())
        event.merge(record["game_started"]);
    return event;
}

Spin Machine::play(Round& round) const
{
    if (round.aim == Round::Aim::Any)
        return playOnce(round);

    const DataNode memory = round.memory;
    const List<const Generator*> forced = round.forced;
    for (int attempt = 0; attempt < mostTriesForAim; ++attempt) {
        Spin spin = playOnce(round);
        if (meetsAim(spin))
            return spin;
        round.memory = memory;
        round.forced = forced;
        round.played.clear();
    }
    throw Fault(key() + " never gave the win or loss that was forced");
}

Spin Machine::playOnce(Round& round) const
{
    Spin spin(round, *base, round.memory);
    spin.stops = round.forcedStops;
    spin.isQuiet = round.isSteered || !round.forcedStops.empty();
    base->play(spin);
    return spin;
}

bool Machine::meetsAim(const Spin& spin) const
{
    const int64_t bigWin = smallestWager * contentRef.table("global")["constants"]["big_win_threshold"].asLong();
    const int64_t won = spin.paid() / spin.round.betMultiplier;
    if (spin.round.aim == Round::Aim::BigWin)
        return won > bigWin;
    return spin.round.aim == Round::Aim::Loss ? won == 0 : won > 0 && won < bigWin;
}

List<std::string> Machine::generatorNames() const
{
    List<std::string> names;
    for (const auto& generator : generators)
        names.push_back(generator->name);
    return names;
}

const Generator* Machine::findGenerator(const std::string& nameOrType) const
{
    const Generator* ofType = nullptr;
    for (const auto& generator : generators) {
        if (generator->name == nameOrType)
            return generator.get();
        const bool isBetter = !ofType || (ofType->parent && !generator->parent);
        if (isBetter && generator->recipe["type"].asString() == nameOrType)
            ofType = generator.get();
    }
    return ofType;
}

bool Machine::canForce(const std::string& name) const
{
    return aimNamed(name) || findGenerator(name);
}

void Machine::force(Round& round, const std::string& name) const
{
    round.isSteered = true;
    round.aim = aimNamed(name).value_or(round.aim);
    // A recipe of the type "big_win" aims the spin as that word does, so that a tester's tier can ask for it.
    if (const Generator* named = findGenerator(name))
        round.aim = aimNamed(named->recipe["type"].asString()).value_or(round.aim);
    for (const Generator* generator = findGenerator(name); generator; generator = generator->parent) {
        if (!round.isForced(*generator))
            round.forced.push_back(generator);
    }
}

void Machine::forceTier(Round& round, int tier) const
{
    // No tier is an ordinary spin; a tier that no recipe carries cannot be played as asked.
    if (tier == 0)
        return;
    bool isKnown = false;
    for (const auto& generator : generators) {
        if (generator->recipe["tier"] == DataNode(tier)) {
            force(round, generator->name);
            isKnown = true;
        }
    }
    if (!isKnown)
        throw Refusal("No recipe of " + key() + " has the tier " + std::to_string(tier) + ".");
}

void Machine::forceByStops(Round& round) const
{
    if (round.forcedStops.empty())
        return;
    DataNode stops = DataNode::array();
    for (const int stop : round.forcedStops)
        stops.push(stop);
    for (const auto& generator : generators) {
        if (generator->recipe["with_stops"].items().contains(stops))
            force(round, generator->name);
    }
}

const Bonus* Machine::bonusNamed(const std::string& name) const
{
    return dynamic_cast<const Bonus*>(findGenerator(name));
}

const Bonus* Machine::giftableFreeSpins() const
{
    const auto* bonus = dynamic_cast<const Bonus*>(findGenerator("free_spins"));
    return bonus && bonus->recipe["gift"].asBool() ? bonus : nullptr;
}

} // namespace standin
