#include "standin/slots/Trigger.h"

#include "platform/base/Strings.h"
#include "standin/slots/Generator.h"
#include "standin/slots/LinePays.h"
#include "standin/slots/Odds.h"
#include "standin/slots/Spin.h"

#include <algorithm>

namespace standin {

namespace {

constexpr int usualCount = 3;

} // namespace

Trigger::Trigger(const DataNode& recipe, const GridShape& shape)
    : symbol(symbolOf(recipe))
{
    for (const DataNode& reel : recipe["reels"].items())
        reels.push_back(reel.asInt() - 1);
    if (reels.empty())
        reels = {0, shape.reelCount() / 2, shape.reelCount() - 1};
    needed = std::clamp(recipe["count"].asInt(usualCount), 1, reels.count());
    isOnEveryReel = reels.count() == shape.reelCount();
}

namespace {

/// The words with which every title ends, with the space before them, where each title has words of its own before
/// them; empty for a single title.
std::string sharedEnding(const List<std::string>& titles)
{
    if (titles.count() < 2)
        return "";
    std::string ending = titles.front();
    for (const std::string& title : titles) {
        while (!ending.empty() && !(title.size() > ending.size() && title.ends_with(ending)))
            ending = ending.find(' ', 1) == std::string::npos ? "" : ending.substr(ending.find(' ', 1));
    }
    return ending.starts_with(' ') ? ending : "";
}

} // namespace

std::string Trigger::describe(const std::string& noun, const std::string& place) const
{
    return landing(noun, place) + " to " + brings() + ".";
}

std::string Trigger::landing(const std::string& noun, const std::string& place) const
{
    const std::string one = noun.empty() ? "" : " " + noun;
    List<std::string> numbers;
    for (const int reel : reels)
        numbers.push_back(std::to_string(reel + 1));
    const std::string last = numbers.back();
    numbers.pop_back();
    const std::string reelList = numbers.empty() ? "reel " + last : "reels " + join(numbers, ", ") + " and " + last;
    std::string where;
    if (needed == reels.count() && !isOnEveryReel)
        where = "Land one" + one + " on each of " + reelList;
    else
        where = "Land " + std::to_string(needed) + (one.empty() || needed == 1 ? one : one + "s")
            + (isOnEveryReel ? " anywhere" : " on " + reelList);
    if (!place.empty())
        where += (isOnEveryReel ? " in " : " of ") + place;
    return where;
}

std::string Trigger::brings() const
{
    List<std::string> bonuses;
    int spins = 0;
    for (const Prize& prize : prizes) {
        if (prize.bonus && !bonuses.contains(prize.bonus->title()))
            bonuses.push_back(prize.bonus->title());
        spins = std::max(spins, prize.spins);
    }
    List<std::string> brought;
    if (!bonuses.empty()) {
        // Bonuses of one kind share their last words, which are said once: "Owl or Fox Free Spins".
        const std::string shared = sharedEnding(bonuses);
        if (!shared.empty()) {
            for (std::string& title : bonuses)
                title.resize(title.size() - shared.size());
        }
        const std::string lastBonus = bonuses.back();
        bonuses.pop_back();
        brought.push_back("start " + (bonuses.empty() ? lastBonus : join(bonuses, ", ") + " or " + lastBonus) + shared);
    }
    if (spins > 0)
        brought.push_back("win " + std::to_string(spins) + " more free spins");
    return join(brought, " or ");
}

double Trigger::totalRate() const
{
    double rate = 0;
    for (const Prize& prize : prizes)
        rate += prize.rate;
    return rate;
}

void Trigger::planStrips(StripPlan& plan, const GridShape& shape) const
{
    // A large symbol counts only where its column is all in view.
    const int height = Span::of(symbol).height;
    const auto chanceWith = [&](const List<int>& counts) {
        List<double> chances;
        for (int i = 0; i < reels.count(); ++i) {
            const int showingStops = std::max(shape.rows[reels[i]] - height + 1, 1);
            chances.push_back(std::min(1.0, 1.0 * counts[i] * showingStops / plan.length()));
        }
        return chanceOfAtLeast(needed, chances);
    };

    // Deal out one symbol at a time for as long as that brings the chance nearer to the wish.
    const double wished = totalRate() * stopsShareOfRate;
    List<int> counts(reels.count(), 1);
    for (int turn = 0;; ++turn) {
        List<int> more = counts;
        ++more[turn % more.count()];
        if (std::abs(chanceWith(more) - wished) >= std::abs(chanceWith(counts) - wished))
            break;
        counts = more;
    }
    for (int i = 0; i < reels.count(); ++i)
        plan.scatter(symbol, reels[i], counts[i]);
}

bool Trigger::isWide() const
{
    return Span::of(symbol).isWide();
}

bool Trigger::isHit(const Grid& grid) const
{
    // Asked of every spin, and most miss: it ends as soon as the reels left could not make up the count.
    int shown = 0;
    for (int i = 0; i < reels.count(); ++i) {
        if (shown + reels.count() - i < needed)
            return false;
        if (grid.shows(reels[i], symbol) && ++shown >= needed)
            return true;
    }
    return shown >= needed;
}

bool Trigger::isForced(const Spin& spin) const
{
    return std::ranges::any_of(prizes, [&](const Prize& prize) { return spin.round.isForced(*prize.source); });
}

bool Trigger::bringsABonus() const
{
    return std::ranges::any_of(prizes, [](const Prize& prize) { return prize.bonus != nullptr; });
}

bool Trigger::isABonusHit(const Spin& spin)
{
    return std::ranges::any_of(spin.triggered, &Trigger::bringsABonus);
}

void Trigger::land(Spin& spin) const
{
    List<int> chosen = reels;
    spin.round.dice.shuffle(chosen);
    for (int i = 0; i < needed; ++i)
        spin.reelSet->stopOn(spin.stops, chosen[i], symbol, spin.round.dice);
}

void Trigger::pay(Spin& spin) const
{
    const bool isChosen = isForced(spin);
    List<double> weights;
    for (const Prize& prize : prizes)
        weights.push_back(isChosen ? spin.round.isForced(*prize.source) : prize.rate);
    const Prize& prize = prizes[spin.round.dice.weighted(weights)];
    // The game plays only the first bonus of a spin, so a second one would be paid and never shown. Drawn stops are
    // drawn again where two would come; a tester's stops that still bring two are paid the first.
    if (prize.bonus && spin.holdsABonus())
        return;
    if (prize.bonus) {
        spin.award(*prize.bonus, prize.winId, prize.credits);
        return;
    }
    spin.round.markPlayed(*prize.source);
    spin.wins.push_back({.kind = Win::Kind::Scatter, .id = prize.winId});
    spin.addedSpins += prize.spins;
}

void Trigger::addAnticipation(const Grid& grid, DataNode& outcome) const
{
    int shown = 0;
    for (int i = 0; i < reels.count() && shown + reels.count() - i >= needed; ++i) {
        const int number = reels[i] + 1;
        if (shown > 0 && shown == needed - 1) {
            outcome["anticipation_info"]["triggers"][std::to_string(number - 1)]["reel"] = number;
            // What the anticipated reel may bring, by its number, for the machines that sound it by symbol.
            outcome["anticipation_info"]["symbols"][std::to_string(number)] = symbol;
        }
        if (!grid.shows(reels[i], symbol))
            continue;
        ++shown;
        outcome["anticipation_info"]["reels_landed"].push(number);
    }
}

double Trigger::chance(const ReelSet& reelSet) const
{
    List<double> chances;
    for (const int reel : reels)
        chances.push_back(reelSet.chanceOfShowing(reel, symbol));
    return chanceOfAtLeast(needed, chances);
}

void Trigger::expect(Expectation& expectation, const ReelSet& reelSet, double spins) const
{
    expectHits(expectation, spins * chance(reelSet));
}

void Trigger::expectHits(Expectation& expectation, double hits) const
{
    for (const Prize& prize : prizes) {
        const double won = hits * prize.rate / totalRate();
        if (prize.bonus)
            prize.bonus->expect(expectation, won);
        expectation.otherReturn += won * prize.bets;
    }
}

int Trigger::spinsOfAHit(Dice& dice) const
{
    List<double> weights;
    for (const Prize& prize : prizes)
        weights.push_back(prize.rate);
    const Prize& prize = prizes[dice.weighted(weights)];
    return prize.bonus ? 0 : prize.spins;
}

double Trigger::expectedSpins(const ReelSet& reelSet) const
{
    double spins = 0;
    for (const Prize& prize : prizes)
        spins += prize.spins * chance(reelSet) * prize.rate / totalRate();
    return spins;
}

} // namespace standin
