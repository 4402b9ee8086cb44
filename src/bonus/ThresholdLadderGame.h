#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;

/// One rung of a ladder: the score that reaches it and what it pays at the lowest bet.
class ThresholdLadderGameRound : public Counted {
public:
    explicit ThresholdLadderGameRound(const Shared<JSON>& data);

    int id = 0;
    int roundNumber = 0;
    int cardsDisplayed = 0;
    int cardsSelected = 0;
    int targetScore = 0;
    int basePayout = 0;
    std::string progressivePool;
};

/// The static data of a ladder bonus, as the machines' game data carry it, by key. The first definition of a key
/// stands until the game resets.
class ThresholdLadderGame : public Counted {
public:
    /// Registers itself under its key, unless that key is taken.
    explicit ThresholdLadderGame(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    static Shared<ThresholdLadderGame> find(const std::string& keyName);
    static void forget(const std::string& keyName) { all.remove(keyName); }
    static void resetStaticClassData() { all.clear(); }

    std::string keyName;
    List<Shared<ThresholdLadderGameRound>> rounds;

private:
    static inline OrderedMap<std::string, Shared<ThresholdLadderGame>> all;
};

} // namespace casino
