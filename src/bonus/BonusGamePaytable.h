#pragma once

#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// The pay tables of bonus games, by type and name. Of two with one name the first stays.
class BonusGamePaytable {
public:
    using OutcomeType = ModularChallengeGameOutcome::ModularChallengeGameOutcomTypeEnum;

    static constexpr const char* PICKEM_PAYTABLE = "pickem";
    static constexpr const char* WHEEL_PAYTABLE = "wheel";
    static constexpr const char* BASE_BONUS = "base_bonus";
    static constexpr const char* PAYTABLE_TYPE_NAMES[] = {PICKEM_PAYTABLE, WHEEL_PAYTABLE, BASE_BONUS};

    static void populateAll(const List<Shared<JSON>>& sourceArray);
    static void resetStaticClassData() { bonusGamesPaytableDictionary.clear(); }

    static Shared<JSON> findPaytable(const std::string& type, const std::string& payTableName);
    static bool contains(const std::string& type, const std::string& payTableName);
    static void forget(const std::string& type, const std::string& payTableName);
    static OutcomeType getPaytableOutcomeType(const std::string& payTableName);
    static OutcomeType convertTypeStringToModularChallengeGameOutcomTypeEnum(const std::string& typeStr);
    /// What a pick'em's group or a wheel's slice pays at the lowest bet. The id "-1" asks for a slice by its index.
    static int64_t getBasePayoutCreditsForPaytable(
        const std::string& type, const std::string& paytableName, const std::string& id, int index = -1);

private:
    using Paytables = OrderedMap<std::string, Shared<JSON>>;

    static inline OrderedMap<std::string, Paytables> bonusGamesPaytableDictionary;
};

} // namespace casino
