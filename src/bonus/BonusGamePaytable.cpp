/*
 * Keeps the bonus games' pay tables in a static two-level dictionary, by type and then by table
 * name, and looks up what they pay. The global data reader at the end fills it through
 * populateAll(), so lookups find nothing until that data has been read, and a reset empties it.
 * Payout lookups fetch a table with findPaytable() and walk its JSON; what cannot be found pays 0.
 */
#include "bonus/BonusGamePaytable.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"

namespace casino {

REGISTER_RESET(BonusGamePaytable);

namespace {

// The first item with the id decides. A miss is not logged, and to the caller it looks the same as
// an item that pays 0.
int64_t creditsOf(const List<Shared<JSON>>& items, const char* idKey, const std::string& id)
{
    for (const Shared<JSON>& item : items) {
        if (item->findString(idKey) == id)
            return item->getLong("credits");
    }
    return 0;
}

// Reads the first round only. With wins of 100 and 250 credits, the id "-1" with index 1 gives
// 250, while index 2 is logged and gives 0. With any other id the index is ignored.
int64_t sliceCredits(const List<Shared<JSON>>& rounds, const std::string& id, int index)
{
    if (rounds.empty() || !rounds[0]->hasKey("wins"))
        return 0;
    const List<Shared<JSON>> wins = rounds[0]->getJsonArray("wins");
    if (id != "-1")
        return creditsOf(wins, "id", id);
    if (index >= 0 && index < wins.count())
        return wins[index]->getLong("credits");
    logError("Trying to find bonus game paytable credits with an invalid index");
    return 0;
}

} // namespace

void BonusGamePaytable::populateAll(const List<Shared<JSON>>& sourceArray)
{
    // An element of these arrays that is not an object reads as none, and is passed over.
    for (const Shared<JSON>& source : sourceArray) {
        if (!source)
            continue;
        // Indexing creates the type's entry, so a type with an empty list still counts as known
        // and findPaytable() does not log it.
        Paytables& paytables = bonusGamesPaytableDictionary[source->getString("key_name")];
        for (const Shared<JSON>& paytable : source->getJsonArray("pay_tables")) {
            if (!paytable)
                continue;
            const std::string name = paytable->getString("key_name");
            if (!paytables.contains(name))
                paytables[name] = paytable;
        }
    }
}

Shared<JSON> BonusGamePaytable::findPaytable(const std::string& type, const std::string& payTableName)
{
    const Paytables* paytables = bonusGamesPaytableDictionary.find(type);
    if (!paytables)
        logError("Could not find bonusGamesPaytableDictionary key: " + type);
    return paytables && !payTableName.empty() ? paytables->valueOr(payTableName) : nullptr;
}

bool BonusGamePaytable::contains(const std::string& type, const std::string& payTableName)
{
    const Paytables* paytables = bonusGamesPaytableDictionary.find(type);
    return paytables && paytables->contains(payTableName);
}

// To replace a table, forget it first: populateAll() skips a name that is still held.
void BonusGamePaytable::forget(const std::string& type, const std::string& payTableName)
{
    if (Paytables* paytables = bonusGamesPaytableDictionary.find(type))
        paytables->remove(payTableName);
}

// Types are tried in the order of PAYTABLE_TYPE_NAMES, so a name held under both "pickem" and
// "wheel" counts as a pick'em. A type without an entry logs an error on the way.
BonusGamePaytable::OutcomeType BonusGamePaytable::getPaytableOutcomeType(const std::string& payTableName)
{
    for (const char* type : PAYTABLE_TYPE_NAMES) {
        if (findPaytable(type, payTableName))
            return convertTypeStringToModularChallengeGameOutcomTypeEnum(type);
    }
    return OutcomeType::UNDEFINED;
}

BonusGamePaytable::OutcomeType BonusGamePaytable::convertTypeStringToModularChallengeGameOutcomTypeEnum(
    const std::string& typeStr)
{
    if (typeStr == PICKEM_PAYTABLE)
        return OutcomeType::PICKEM_OUTCOME_TYPE;
    if (typeStr == WHEEL_PAYTABLE)
        return OutcomeType::WHEEL_OUTCOME_TYPE;
    if (typeStr == BASE_BONUS)
        return OutcomeType::NEW_BASE_BONUS_OUTCOME_TYPE;
    logError("Unknown outcome type, going to return "
             "ModularChallengeGameOutcome.ModularChallengeGameOutcomTypeEnum.UNDEFINED!");
    return OutcomeType::UNDEFINED;
}

int64_t BonusGamePaytable::getBasePayoutCreditsForPaytable(
    const std::string& type, const std::string& paytableName, const std::string& id, int index)
{
    const Shared<JSON> paytable = findPaytable(type, paytableName);
    if (type == PICKEM_PAYTABLE)
        return paytable ? creditsOf(paytable->getJsonArray("groups"), "group_code", id) : 0;
    if (type == WHEEL_PAYTABLE)
        return paytable ? sliceCredits(paytable->getJsonArray("rounds"), id, index) : 0;
    // A "base_bonus" table can be stored and found, but it has no payout lookup and ends here with
    // 0.
    logError("Tried to get base payout credits for a paytable of invalid type");
    return 0;
}

namespace {

void readBonusPayTables(const Shared<JSON>& data)
{
    BonusGamePaytable::populateAll(data->getJsonArray("bonus_game_pay_tables"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("BonusGamePaytable", readBonusPayTables, "VIPLevel");

} // namespace casino
