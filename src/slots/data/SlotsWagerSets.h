#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// The bets that each game offers, the levels at which they unlock, and the least bet that each feature asks for.
class SlotsWagerSets {
public:
    struct WagerValue {
        static void populateAllWagerValues(const List<Shared<JSON>>& data);
        /// 0 for a wager that is not listed.
        static int getUnlockLevelForWager(int64_t wager);

        int64_t wager = 0;
        int requiredLevel = 0;
    };

    explicit SlotsWagerSets(const Shared<JSON>& data);

    static void populateAllWagerSets(const List<Shared<JSON>>& data);
    static void resetStaticClassData();

    static void addGameWagerSetEntry(const std::string& gameKey, const std::string& wagerSetKey);
    static bool doesGameHaveWagerSet(const std::string& gameKey);

    /// From the lowest up. A game without a wager set logs an error and has none.
    static List<int64_t> getWagerSetValuesForGame(const std::string& gameKey);
    static List<int64_t> getWagersUnlockedAtLevelFromGameWagerSet(const std::string& gameKey, int level);
    static int64_t getMinGameWagerSetValue(const std::string& gameKey);

    /// The wager in base wagers, which is what pay table credits are multiplied by.
    static int64_t getMultiplierForGameWagerSetValue(const std::string& gameKey, int64_t wagerAmount);
    static int64_t getMinMultiplierForGame(const std::string& gameKey);
    /// The wager in lowest bets of the game.
    static int64_t getRelativeMultiplierForGame(const std::string& gameKey, int64_t wagerAmount);

    static int64_t getProgressiveJackpotMinBetForGameWagerSet(const std::string& gameKey);
    static int64_t getMultiProgressiveMinBetForGameWagerSet(const std::string& gameKey);
    static int64_t getVipProgressiveMinBetForGameWagerSet(const std::string& gameKey);
    static int64_t getBigSliceMinBetForGameWagerSet(const std::string& gameKey);
    static int64_t getMysteryGiftMinBetForGameWagerSet(const std::string& gameKey);

private:
    static int64_t minBetOf(const std::string& gameKey, int64_t SlotsWagerSets::* feature);

    List<WagerValue> wagers;
    int64_t progressiveJackpotMinBet = 0;
    int64_t multiProgressiveMinBet = 0;
    int64_t vipProgressiveMinBet = 0;
    int64_t bigSliceMinBet = 0;
    int64_t mysteryGiftMinBet = 0;
};

} // namespace casino
