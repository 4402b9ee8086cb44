#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;
class LobbyGame;

/// One rung of the VIP ladder, and the ladder itself. The server says which rung a player is on; the client only
/// looks the rung up.
class VIPLevel : public Counted {
public:
    /// From this level on the player has an account manager and is invited to special events.
    static constexpr int FIRST_PERSONAL_SERVICE_LEVEL = 4;
    static constexpr int LAST_PERSONAL_SERVICE_LEVEL = 8;

    explicit VIPLevel(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    /// The row of exactly that number, or null: there is no nearest match.
    static Shared<VIPLevel> find(int level);
    static void setMaxLevel();
    static void defineAvailableGames();
    static void resetStaticClassData();
    /// How far the points have come from one level's requirement toward the next's, from 0 to 1. Points outside the
    /// span are held to its ends, and a span of no points counts as covered.
    static double progressFraction(const VIPLevel& from, const VIPLevel& to, int64_t points);
    /// That fraction in whole percent, rounded down.
    static int progressPercent(const VIPLevel& from, const VIPLevel& to, int64_t points);

    /// The ladder, in the order of the server's rows.
    static inline OrderedMap<int, Shared<VIPLevel>> all;
    /// Entry 0 stands for the early-access game and is empty when there is none; then each level's games.
    static inline List<Shared<LobbyGame>> allGames;
    static inline Shared<VIPLevel> maxLevel;
    static inline Shared<VIPLevel> earlyAccessMinLevel;

    std::string keyName;
    int levelNumber = 0;
    std::string name;
    std::string trackingName;
    /// Each game holds its level, so the level only points at its games.
    List<Ref<LobbyGame>> games;
    int vipPointsRequired = 0;
    /// The extra percent of a package's base credits that a purchase at this level adds.
    int purchaseBonusPct = 0;
    int dailyBonusPct = 0;
    int receiveGiftBonusPct = 0;
    int sendGiftBonusPct = 0;
    int freeSpinLimit = 0;
    int creditsGiftLimit = 0;
    int rareCharmPct = 0;
    bool dedicatedAccountManager = false;
    bool invitationToSpecialEvents = false;

private:
    void unlockGames(const std::string& keys);
};

} // namespace casino
