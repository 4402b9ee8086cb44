#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"

namespace platform {
class Label;
class RichText;
} // namespace platform

namespace casino {

class Dict;
class GameExperience;
class JSON;
class LoLaGame;
class LobbyGameGroup;
class ProgressiveJackpot;
class VIPLevel;

/// One machine of the catalogue: how the lobby shows it, whether the player may play it, and the way into it.
class LobbyGame : public Counted {
public:
    enum class MysteryGiftType { NONE = -1, MYSTERY_GIFT, BIG_SLICE };
    enum class LaunchResult { NO_LAUNCH, ASK_INITIAL_BET, LAUNCHED };

    /// One line about a feature of the machine.
    struct Info {
        static int sortByOrder(const Info& a, const Info& b) { return a.sortOrder - b.sortOrder; }

        int sortOrder = 0;
        std::string info;
    };

    static constexpr int SKU_GAME_MINIMUM_UNLOCK_LEVEL = 5;

    /// Adds the machine to the catalogue, unless neither this client nor an update can run it.
    static void create(const Shared<JSON>& data, const Shared<LobbyGameGroup>& group);

    static Shared<LobbyGame> find(const std::string& keyName) { return all.valueOr(keyName); }
    static List<Shared<LobbyGame>> getAll() { return all.values(); }

    static void resetStaticClassData();
    static void bindGameExperience();
    static void setAllLobbyFeatures();
    static void removeUnknownMysteryGiftGames();
    static int sortMysteryGift(const Shared<LobbyGame>& a, const Shared<LobbyGame>& b);

    /// Tells the server if the sister app is installed, and returns whether it did.
    static bool checkSkuGameUnlock(bool shouldIgnoreLevel);
    static int playerLevel();
    bool isEnabledForLobby() const;
    bool isAllowedLicense() const;

    bool isVIPGame() const { return static_cast<bool>(vipLevel); }
    bool isEarlyAccessGame() const { return vipEarlyAccessGame.get() == this; }

    bool isRecentEarlyAccessGame() const;

    /// The least bet that takes part in the machine's jackpot or gift.
    int64_t specialGameMinQualifyingAmount() const;
    std::string lobbyImagePath(const std::string& shape = "1X2") const;
    void registerMultiProgressiveLabels(const List<Ref<Label>>& labels, bool isReverseOrder);
    void registerMultiProgressiveLabels(const List<Ref<RichText>>& labels, bool isReverseOrder);

    // Unlocking

    /// `reachedLevel`, where a jump passes several levels at once, is the last of them: the next game to unlock that
    /// each dialog names lies beyond it, not among the games that the same jump opens.
    static void unlockGamesForLevel(int level, bool isDevLevelUp, int reachedLevel = 0);
    static Shared<LobbyGame> getNextUnlocked(int level);
    static void expireSneakPreview();
    void setSneakPreview();
    void setIsUnlocked();
    void addUnlockLevel(int variant, int level);
    int unlockLevel() const;
    bool canBeUnlocked() const { return !isUnlocked && canBeUnlockedFtue(); }
    bool canBeUnlockedFtue() const;

    // Launching

    /// Launches the machine once nothing else is happening.
    static void queueGame(const std::string& gameKey);
    static void startGameFromToDoList(Shared<Dict> args);
    /// The way in for every caller: machines with a jackpot or a gift first ask for a bet.
    LaunchResult askInitialBetOrTryLaunch(bool logStats = false);
    LaunchResult tryLaunch(bool logStats = false);
    LaunchResult launch(bool logStats = false);
    void progressiveMysteryBetCallback(Shared<Dict> args);
    void updateCallback(Shared<Dict> args);

    static inline Shared<LobbyGame> skuGameUnlock;
    static inline Shared<LobbyGame> vipEarlyAccessGame;
    static inline Shared<LobbyGame> bigSliceGame;
    static inline Shared<LobbyGame> sneakPreviewGame;
    static inline List<Shared<LobbyGame>> doubleFreeSpinGames;
    static inline List<Shared<LobbyGame>> pinnedMysteryGiftGames;
    static inline List<Shared<LobbyGame>> deluxeGames;

    std::string keyName;
    std::string name;
    std::string license;
    std::string assetKey;
    Shared<LobbyGameGroup> groupInfo;
    Shared<GameExperience> xp;
    Shared<LoLaGame> lolaGame;
    Shared<VIPLevel> vipLevel;
    List<Info> info;
    List<Shared<ProgressiveJackpot>> progressiveJackpots;
    Color lobbyColor;
    MysteryGiftType mysteryGiftType = MysteryGiftType::NONE;
    int mysteryGift1X2SortOrder = 0;
    /// The bet chosen before the launch, which the machine takes and clears.
    int64_t progressiveMysteryBetAmount = 0;

    bool isActive = false;
    bool isUnlocked = false;
    bool isUpdateRequired = false;
    bool isHighLimit = false;
    bool isDeluxe = false;
    bool isProgressive = false;
    bool isMultiProgressive = false;
    bool isGiantProgressive = false;
    bool isAnyMysteryGift = false;
    bool isVIPEarlyAccess = false;
    bool isComingSoon = false;
    bool isSneakPreview = false;
    bool isDoubleFreeSpins = false;
    bool isVOZGame = false;

private:
    void read(const JSON& data);
    void setLobbyFeatures();
    void applyLayoutFeature();
    void attachJackpots();
    void markDoubleFreeSpins();

    void updateSneakPreview();
    bool qualifiesAsUnlocked() const;
    void logSelection() const;

    static inline OrderedMap<std::string, Shared<LobbyGame>> all;

    std::string sneakPreviewWagerSet;
    OrderedMap<int, int> variantBasedUnlockLevels;
    bool _canBeUnlocked = false;
};

} // namespace casino
