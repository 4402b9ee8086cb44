/*
 * Turns a game's JSON into the ordered list of rules that say how its bonuses are read and stored.
 * Explicit entries of "bonus_rules" come first, in data order; a catalogue game that they leave
 * out then gets a rule deduced from its gift flag and pay table type. Both routes share the same
 * word lookup and the same kind-to-store fallback, so an unknown word is logged and replaced
 * rather than losing the rule.
 */
#include "slots/data/BonusRule.h"

#include "core/json/JSON.h"
#include "platform/base/EnumNames.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace casino {

ENUM_NAMES(BonusRule::Kind, Gifting, Challenge, Credit, Portal, Scatter);
ENUM_NAMES(BonusRule::Reader, None, FreeSpins, Pickem, Wheel, MegaWheel, BaseBonus, ThresholdLadder, WheelThenPickem,
    Crossword);
ENUM_NAMES(BonusRule::Store, Portal, Gifting, Challenge, ChallengeBonus, Scatter);

namespace {

using Kind = BonusRule::Kind;
using Reader = BonusRule::Reader;
using Store = BonusRule::Store;

template <typename E>
E readChoice(const Shared<JSON>& data, const std::string& key, E fallback)
{
    const std::string name = data->getString(key, "");
    // Underscores go before the lookup, so "base_bonus" is sought as "basebonus".
    const std::optional<E> choice = enumFromName<E>(replaceAll(name, "_", ""), true);
    // An absent key takes the fallback silently; only a word that matches no enumerator is logged.
    if (!choice && !name.empty())
        logError("A bonus has the unknown " + key + " \"" + name + "\"");
    return choice.value_or(fallback);
}

Store usualStore(Kind kind)
{
    switch (kind) {
    case Kind::Gifting:
        return Store::Gifting;
    case Kind::Portal:
        return Store::Portal;
    case Kind::Scatter:
        return Store::Scatter;
    // Challenge and Credit both land here.
    default:
        return Store::Challenge;
    }
}

BonusRule readRule(const Shared<JSON>& data)
{
    // The kind is read first because two later fallbacks hang on it: a Gifting rule with neither
    // "outcome" nor "store_as" gets the FreeSpins reader and the Gifting store.
    const Kind kind = readChoice(data, "kind", Kind::Challenge);
    return {
        .bonusGame = data->getString("bonus_game", ""),
        .kind = kind,
        .reader = readChoice(data, "outcome", kind == Kind::Gifting ? Reader::FreeSpins : Reader::None),
        .storeAs = readChoice(data, "store_as", usualStore(kind)),
        .multipleSliceWins = data->getBool("multiple_slice_wins", false),
        .roundStops = data->getInt("round_stops", 0),
        .childOutcomes = data->getBool("child_outcomes", false),
        .extraInfo = data->getInt("extra_info", 0),
        .summaryName = data->getString("summary_name", ""),
        .also = data->getBool("also", false),
    };
}

BonusRule defaultRule(const Shared<JSON>& bonusGame)
{
    BonusRule rule;
    rule.bonusGame = bonusGame->getString("key_name", "");
    rule.isOutermostOnly = true;

    const std::string payTableType = bonusGame->getString("pay_table_type", "");
    // The gift flag outranks the pay table type: a game with gift 1 and type "wheel" still reads
    // as free spins.
    if (bonusGame->getInt("gift", 0) == 1 || payTableType == "free_spin") {
        rule.kind = Kind::Gifting;
        rule.reader = Reader::FreeSpins;
    } else if (payTableType.empty()) {
        rule.kind = Kind::Credit;
    } else {
        // "wheel_pickem" is mapped by hand, since without its underscore it matches no Reader name
        // and would be logged as unknown.
        rule.reader =
            payTableType == "wheel_pickem" ? Reader::Wheel : readChoice(bonusGame, "pay_table_type", Reader::None);
    }
    rule.storeAs = usualStore(rule.kind);
    return rule;
}

} // namespace

List<BonusRule> BonusRule::allOf(const Shared<JSON>& gameData)
{
    List<BonusRule> rules;
    for (const auto& item : gameData->getJsonArray("bonus_rules"))
        rules.push_back(readRule(item));

    for (const auto& bonusGame : gameData->getJsonArray("bonus_games_data")) {
        // The search also covers defaults added so far, so a key repeated in the catalogue gets
        // one default, while repeats within "bonus_rules" all stay.
        if (std::ranges::find(rules, bonusGame->getString("key_name", ""), &BonusRule::bonusGame) == rules.end())
            rules.push_back(defaultRule(bonusGame));
    }
    return rules;
}

} // namespace casino
