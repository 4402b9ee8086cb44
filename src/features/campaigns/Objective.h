#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// An amount of something that a mission asks for, perhaps in one game and at a minimum wager.
class Objective : public Counted {
public:
    static constexpr const char* GAMES = "games";
    static constexpr const char* COUNT = "count";
    static constexpr const char* MWAGER = "min_wager";
    static constexpr const char* CREDITS = "credits";

    virtual void parse(const JSON& data);

    bool isComplete() const { return currentAmount > 0 && currentAmount >= amountNeeded; }

    float progressPercent() const;

    int currentAmount = 0;
    std::string locString;
    std::string description;
    std::string game;
    int amountNeeded = 0;
    int minWager = 0;
    std::string type;

protected:
    virtual void buildLocString(const std::string& prefix);
};

} // namespace casino
