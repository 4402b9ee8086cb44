#pragma once

#include "features/campaigns/Objective.h"

namespace casino {

/// A goal of the themed lobby's campaign: besides the common kinds, symbols to collect and symbols of a kind.
class VOZObjective : public Objective {
public:
    static constexpr const char* SYMBOL_COLLECT = "symbol_collect";
    static constexpr const char* OF_A_KIND = "of_a_kind";

    void parse(const JSON& data) override;
    /// Puts the symbol's name, as the game shows it, in place of its key.
    void formatSymbol();
    void buildLocString(const std::string& prefix) override;

    List<std::string> fillReels;
    std::string symbol;
    int fullStacks = 0;
    int symbolMatches = 0;
};

} // namespace casino
