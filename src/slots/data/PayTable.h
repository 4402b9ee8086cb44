#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// What each win id of a game pays, in credits for a bet multiplier of 1.
class PayTable {
public:
    struct LineWin {
        int id = 0;
        int credits = 0;
        int symbolMatchCount = 0;
        std::string symbol;
    };

    struct BonusGameChoice {
        std::string keyName;
        std::string gameName;
        std::string gameDescription;
        std::string extraInfo;
    };

    /// The bonus games between which a portal lets the player choose.
    struct BonusGameChoices {
        static BonusGameChoices from(const Shared<JSON>& data);
        /// Whether not one choice names a bonus game that the server could play.
        bool offersNone() const;

        List<BonusGameChoice> gameChoices;
        std::string keyName;
    };

    struct ScatterWin {
        int id = 0;
        int credits = 0;
        std::string bonusGame;
        int freeSpins = 0;
        List<std::string> symbols;
        BonusGameChoices bonusGameChoices;
    };

    explicit PayTable(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    static Shared<PayTable> find(const std::string& key);
    static bool contains(const std::string& key);
    static void forget(const std::string& key);
    static void resetStaticClassData();

    std::string keyName;
    OrderedMap<int, LineWin> lineWins;
    OrderedMap<int, ScatterWin> scatterWins;
};

} // namespace casino
