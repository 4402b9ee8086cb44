#pragma once

#include "core/Prelude.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class VIPLevel;
class LobbyGameGroup;

class ProgressiveJackpot;
class GameExperience;

/// One machine of the lobby's catalogue.
class LobbyGame : public Counted {
public:
    // TODO(lobby): fill the catalogue. Until then these members answer as an inactive feature would.
    bool isEnabledForLobby() const { return false; }
    Shared<VIPLevel> vipLevel;
    static inline Shared<LobbyGame> vipEarlyAccessGame;
    enum class LaunchResult { NO_LAUNCH, ASK_INITIAL_BET, LAUNCHED };
    static Shared<LobbyGame> find(const std::string& keyName) { return nullptr; }
    bool isUnlocked() const { return false; }
    void setIsUnlocked() {}
    std::string keyName;
    std::string name;
    Shared<GameExperience> xp;
    static void bindGameExperience() {}
    static void setAllLobbyFeatures() {}
    static void removeUnknownMysteryGiftGames() {}
    static void checkSkuGameUnlock(bool isStartup) {}
    List<std::string> info;
    enum class MysteryGiftType { NONE = -1, MYSTERY_GIFT, BIG_SLICE };
    MysteryGiftType mysteryGiftType = MysteryGiftType::NONE;
    bool isMultiProgressive() const { return false; }
    bool isGiantProgressive() const { return false; }
    int64_t specialGameMinQualifyingAmount = 0;
    List<Shared<ProgressiveJackpot>> progressiveJackpots;
    void registerMultiProgressiveLabels(const List<Ref<RichText>>& labels, bool isReversed) {}
    static void unlockGamesForLevel(int level, bool shouldSuppressDialogs) {}
    bool isProgressive() const { return false; }
    bool isVOZGame() const { return false; }
    std::string license;
    Shared<LobbyGameGroup> groupInfo;
    bool isHighLimit = false;
    bool isSneakPreview = false;
    std::string groupKey;
    int64_t progressiveMysteryBetAmount = 0;
};

} // namespace casino
