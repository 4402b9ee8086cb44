#pragma once

#include "slots/data/BonusRule.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/SymbolDisplayInfo.h"

namespace casino {

/// What a game's data file says of it: bets, reel sets, the feel of its reels, its sounds and its bonuses.
class SlotGameData {
public:
    explicit SlotGameData(const Shared<JSON>& data);

    /// None when the data's key is empty or taken. The game's strips must be registered first.
    static Shared<SlotGameData> populateGame(const Shared<JSON>& data);
    static void populateAll(const List<Shared<JSON>>& data);
    static void populateDefaultSoundMap(const Shared<JSON>& data);
    static Shared<SlotGameData> find(const std::string& gameKey);
    static void forget(const std::string& gameKey);
    static std::string getDataUrl(const std::string& gameKey);
    static void resetStaticClassData();

    Shared<ReelSetData> findReelSet(const std::string& key) const;

    /// 0 for a reel set that pays along lines.
    int getWaysToWin(const std::string& reelSetKey) const;
    int getWinLines(const std::string& reelSetKey) const;
    int64_t getBetAmount(int64_t multiplier) const;

    /// How far a spinning reel moves in this frame, in symbol heights.
    float getSpinMovement(bool isAutoSpin, int reelNumber) const;

    static inline std::string baseUrl;
    static inline std::string dataVersion = "0";

    std::string keyName;
    int64_t baseWager = 1;
    int64_t baseWagerMultiplier = 1;
    int64_t giftBetMultiplier = 1;
    std::string basePayTable;
    int numVisibleSymbols = 3;
    int symbolHeight = 1;

    /// Symbol heights a second.
    float spinMovementNormal = 22;
    float spinMovementAutospin = 26;
    /// The wind-up before a spin, in symbol heights and in seconds.
    float rollbackAmount = 0.25f;
    float beginRollbackSpeed = 0.15f;
    /// The overshoot of a landing, in symbol heights, and the measure of the time that its return takes.
    float reelStopAmount = 0.3f;
    float endRollbackSpeed = 0.5f;
    /// Milliseconds between two stops, and those added before a reel that is anticipated.
    int reelDelay = 60;
    int anticipationDelay = 1200;

    List<std::string> bonusGames;
    List<std::string> bonusGameDataKeys;
    List<BonusRule> bonusRules;
    List<SymbolDisplayInfo> symbolDisplayInfoList;
    /// What the base game's own features do, a sentence each, for the pay table's page of them.
    List<std::string> paytableFeatures;
    List<Shared<JSON>> progressivePools;
    List<Shared<JSON>> mysteryGiftForcedOutcomeData;
    /// Generic sound key to this game's own.
    OrderedMap<std::string, std::string> soundMap;

private:
    void readReelTuning(const Shared<JSON>& data);
    void readBonuses(const Shared<JSON>& data);
    void readSymbols(const Shared<JSON>& data);
    void readSounds(const Shared<JSON>& data);

    OrderedMap<std::string, Shared<ReelSetData>> reelSets;
};

} // namespace casino
