/*
 * Reads a campaign goal about symbols and builds the localized text that describes it. parse()
 * lets the base class read the common fields, adds the symbol fields for the two kinds known here
 * and then calls buildLocString(). Other kinds of goal get their text from the base class.
 */
#include "features/campaigns/VOZObjective.h"

#include "core/json/JSON.h"
#include "media/text/Localize.h"
#include "platform/base/Strings.h"
#include "slots/data/SlotGameData.h"
#include "store/CreditsEconomy.h"

namespace casino {

void VOZObjective::parse(const JSON& data)
{
    // Has to run first, since the branches below depend on type, which is not set here.
    Objective::parse(data);
    if (type == SYMBOL_COLLECT) {
        fullStacks = data.getInt("full_stack");
        symbol = data.getString("symbol");
        if (const std::string reels = data.getString("reels"); !reels.empty())
            fillReels = split(reels, ',');
    } else if (type == OF_A_KIND) {
        symbolMatches = data.getInt("symbol_match_count");
        symbol = data.getString("symbol");
        formatSymbol();
    }
    buildLocString("robust_challenges_desc_V2_");
}

// Swaps the key for a name only if the game's data is found and holds a name that is not empty.
// Otherwise the key stays, so the call can be repeated when the data has arrived.
void VOZObjective::formatSymbol()
{
    if (symbol.empty())
        return;
    const Shared<SlotGameData> data = SlotGameData::find(game);
    if (!data)
        return;
    for (const SymbolDisplayInfo& info : data->symbolDisplayInfoList) {
        if (info.keyName == symbol && !info.name.empty()) {
            symbol = info.name;
            return;
        }
    }
}

// For example, an of_a_kind goal with 5 matches, the symbol "Lion", a minimum wager and an amount
// of 3 gives the ending "of_a_kind_{0}_symbol_{1}_min_wager_{2}_plural". The arguments are then 5,
// "Lion", the wager as text and, last, the game.
void VOZObjective::buildLocString(const std::string& prefix)
{
    if (type != SYMBOL_COLLECT && type != OF_A_KIND)
        return Objective::buildLocString(prefix);

    // The texts are written against exactly these keys and this order of arguments: a reels argument has no part
    // of its own in the key, so it does not count towards the numbers.
    std::string key = prefix + type;
    Localize::Arguments arguments;
    int counted = 0;
    if (symbolMatches >= 1) {
        key += "_{" + toText(counted++) + "}";
        arguments.push_back(symbolMatches);
    }
    if (!symbol.empty()) {
        key += counted == 0 ? "_{0}" : "_symbol_{" + toText(counted) + "}";
        ++counted;
        arguments.push_back(symbol);
    }
    if (!fillReels.empty())
        arguments.push_back(join(fillReels, " and "));
    if (fullStacks >= 1)
        key += "_full_stack";
    if (minWager >= 1) {
        key += "_min_wager_{" + toText(counted++) + "}";
        arguments.push_back(CreditsEconomy::convertCredits(minWager, true));
    }
    if (amountNeeded >= 2)
        key += "_plural";
    arguments.push_back(game);
    locString = key;
    description = Localize::text(key, false, false, false, arguments);
}

} // namespace casino
