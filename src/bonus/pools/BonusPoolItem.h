#pragma once

#include "core/Prelude.h"

namespace casino {

class BonusPoolReevaluation;
class JSON;

/// One thing a bonus pool can hand out: a payout multiplier, or a reevaluation that turns cells wild.
class BonusPoolItem : public Counted {
public:
    static constexpr const char* MULTIPLIER_TYPE = "bonus_multiplier";
    static constexpr const char* REEVALUATION_TYPE = "reevaluation";

    /// Makes this a reevaluation item from its definition, even when the definition is malformed.
    void setReevaluations(const Shared<JSON>& jsonRoot);

    std::string keyName;
    std::string type;
    int multiplier = 1;
    /// Present exactly for reevaluation items, which is how every reader tells them apart.
    Shared<BonusPoolReevaluation> reevaluations;
};

/// The symbols that a reevaluation item never shows as the source of its wild.
class BonusPoolReevaluation : public Counted {
public:
    std::optional<List<std::string>> excludeSymbols;
};

} // namespace casino
