#include "standin/slots/Machine.h"

#include <algorithm>
#include <map>
#include <regex>

namespace standin {

namespace {

/// A bonus's words with its numbers set aside, so that "Pick 8 of 15" and "Pick 9 of 15" read alike.
std::string wordsOf(const std::string& text)
{
    static const std::regex number(R"([0-9][0-9,.]*[0-9]|[0-9])");
    return std::regex_replace(text, number, "#");
}

/// Places a page and after it, each with its own after it in turn, the pages of the bonuses that it leads to.
void placeWithLeads(
    const List<const Bonus*>& page, const List<List<const Bonus*>>& pages, List<List<const Bonus*>>& ordered)
{
    ordered.push_back(page);
    for (const List<const Bonus*>& led : pages) {
        if (led.front()->parent == page.front())
            placeWithLeads(led, pages, ordered);
    }
}

/// A bonus that leads on to others, such as a choice of books that opens a pick or free spins, is what the reels
/// start and what the pay table names: its page comes first and the pages of what it leads to follow it. A bonus is
/// made after what it leads to, so the order in which they were made would put it last.
List<List<const Bonus*>> leadsFirst(const List<List<const Bonus*>>& pages)
{
    const auto hasPage = [&](const Generator* bonus) {
        return std::ranges::any_of(pages, [&](const List<const Bonus*>& page) { return page.front() == bonus; });
    };
    List<List<const Bonus*>> ordered;
    for (const List<const Bonus*>& page : pages) {
        if (!hasPage(page.front()->parent))
            placeWithLeads(page, pages, ordered);
    }
    return ordered;
}

} // namespace

std::string Generator::variantsDescription(const List<const Bonus*>& variants) const
{
    for (const Bonus* variant : variants) {
        if (variant->recipe.has("description"))
            return variant->description();
    }
    return variants.front()->description();
}

List<List<const Bonus*>> Machine::bonusPages() const
{
    List<List<const Bonus*>> pages;
    // The page of the variants of each parent, by the title that they share, and within a bonus by their words too.
    std::map<std::pair<const Generator*, std::string>, int> pageOf;
    for (const DataNode& entry : gameData["bonus_games_data"].items()) {
        const Bonus* bonus = bonusNamed(entry["key_name"].asString());
        if (!bonus)
            continue;
        List<std::string> likenesses = {bonus->title()};
        if (dynamic_cast<const Bonus*>(bonus->parent))
            likenesses.push_back(wordsOf(bonus->description()));
        int page = pages.count();
        for (const std::string& likeness : likenesses) {
            if (const auto found = pageOf.find({bonus->parent, likeness}); found != pageOf.end())
                page = std::min(page, found->second);
        }
        if (page == pages.count())
            pages.push_back({});
        pages[page].push_back(bonus);
        for (const std::string& likeness : likenesses)
            pageOf.try_emplace({bonus->parent, likeness}, page);
    }
    // Variants within a bonus are what its page tells of already.
    List<List<const Bonus*>> shown;
    for (List<const Bonus*>& page : pages) {
        const Generator* parent = page.front()->parent;
        if (page.count() == 1 || !dynamic_cast<const Bonus*>(parent))
            shown.push_back(std::move(page));
    }
    return leadsFirst(shown);
}

void Machine::publishBonusPages()
{
    DataNode& listed = gameData["bonus_games"] = DataNode::array();
    for (const List<const Bonus*>& page : bonusPages()) {
        listed.push(DataNode(page.front()->name));
        if (page.count() == 1)
            continue;
        const Generator* parent = page.front()->parent;
        const std::string told =
            parent ? parent->variantsDescription(page) : page.front()->Generator::variantsDescription(page);
        // Each variant says the same, whichever of them a bonus's summary or a gift names.
        for (DataNode& entry : gameData["bonus_games_data"].items()) {
            if (std::ranges::any_of(
                    page, [&](const Bonus* variant) { return entry["key_name"].asString() == variant->name; }))
                entry["paytable_description"] = told;
        }
    }
}

} // namespace standin
