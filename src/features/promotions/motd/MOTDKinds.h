#pragma once

#include "features/promotions/MOTDDialogData.h"

namespace casino {

class LobbyGame;

// Each feature that announces itself as a message of the day has a kind here. A kind decides from the feature's state
// whether its message may show, says why not for the developer panel, and opens the feature's own dialog.

#define MOTD_KIND(Name)                                                                                                \
    class Name : public MOTDDialogData {                                                                               \
    public:                                                                                                            \
        bool shouldShow() const override;                                                                              \
        std::string noShowReason() const override;                                                                     \
        void show() override;                                                                                          \
    }

// Gated by one experiment.
MOTD_KIND(MOTDDialogDataDeluxeGames);
MOTD_KIND(MOTDDialogDataSuperStreak);
MOTD_KIND(MOTDDialogDataTournaments);
MOTD_KIND(MOTDDialogDataCharmAnnounce);
MOTD_KIND(MOTDDialogDataRainyDayMaintenance);
MOTD_KIND(MOTDDialogDataTOSUpdate);

// Gated by a feature's state.
MOTD_KIND(MOTDDialogDataBuyPagePerk);
MOTD_KIND(MOTDDialogDataCreditSweepstakes);
MOTD_KIND(MOTDDialogDataCharms);
MOTD_KIND(MOTDDialogDataDailyRace);
MOTD_KIND(MOTDDialogDataIncreaseMysteryGiftChance);
MOTD_KIND(MOTDDialogDataIncreaseBigSliceChance);
MOTD_KIND(MOTDDialogDataLevelUpBonusCoins);
MOTD_KIND(MOTDDialogDataLinkedVIPProgram);
MOTD_KIND(MOTDDialogDataRainyDayEvent);
MOTD_KIND(MOTDDialogDataReducedDailyBonusTime);
MOTD_KIND(MOTDDialogDataStarterDialog);
MOTD_KIND(MOTDDialogDataWatchToEarn);

// Sales, which share the session's limit.
MOTD_KIND(MOTDDialogDataHappyHourSale);
MOTD_KIND(MOTDDialogDataPopcornSale);
MOTD_KIND(MOTDDialogDataVIPSale);
MOTD_KIND(MOTDDialogDataPayerReactivationSale);
MOTD_KIND(MOTDDialogDataTargetedSale);
MOTD_KIND(MOTDDialogDataTwoForOneSale);

// Subscriptions.
MOTD_KIND(MOTDDialogDataSubscriptions);
MOTD_KIND(MOTDDialogDataSubscriptionsLapsed);
MOTD_KIND(MOTDDialogDataSubscriptionsLapsing);

// Kinds with rules of their own.
MOTD_KIND(MOTDDialogDataBigSlice);
MOTD_KIND(MOTDDialogDataGiftedSpinsVipMultiplier);
MOTD_KIND(MOTDDialogDataEarlyAccess);
MOTD_KIND(MOTDDialogDataCharmWithBuy);
MOTD_KIND(MOTDDialogDataJackpotUnlockGame);
MOTD_KIND(MOTDDialogDataMultiProgressive);
MOTD_KIND(MOTDDialogDataSneakPreview);
MOTD_KIND(MOTDDialogDataPathToRiches);
MOTD_KIND(MOTDDialogDataRaceToRichesMap);
MOTD_KIND(MOTDDialogDataRainyDay);
MOTD_KIND(MOTDDialogDataVOZ);
MOTD_KIND(MOTDDialogDataUnlockAllGames);

#undef MOTD_KIND

/// Asks a VIP for a phone number, until the reward for it has been collected.
class MOTDDialogDataVIPPhone : public MOTDDialogData {
public:
    static constexpr const char* TS_KEY = "reward_for_vip_phone_num";

    bool shouldShow() const override;
    std::string noShowReason() const override;
    void show() override;
};

/// Shows once for each reset of the quests.
class MOTDDialogDataRaceToRiches : public MOTDDialogData {
public:
    bool shouldShow() const override;
    void show() override;
    void markSeen() override;
};

/// Announces the first double-free-spins machine that the player has not yet been told of.
class MOTDDialogDataDoubleFreeSpins : public MOTDDialogData {
public:
    bool shouldShow() const override;
    void show() override;
    /// Found once for this object.
    Shared<LobbyGame> gameToUse() const;
    /// The hash under which the dialog stores the last machine shown. It is kept on the server, so it never changes.
    static int32_t keyHash(const std::string& key);

private:
    mutable bool didSearchForGame = false;
    mutable Shared<LobbyGame> _gameToUse;
};

/// Tells of a newer version of the app. It never surfaces by itself; an action string may still open it.
class MOTDDialogDataSoftwareUpdate : public MOTDDialogData {
public:
    bool shouldShow() const override { return false; }
    std::string noShowReason() const override;
    void show() override;
    bool isValidViewCheckCount() const;
    bool isNewerVersionAvailable() const;
    static int compareVersion(const std::string& versionOne, const std::string& versionTwo);
};

/// Announces the day's challenge while it runs.
class MOTDDialogDataDailyChallenge : public MOTDDialogData {
public:
    bool shouldShow() const override;
    std::string noShowReason() const override;
    void show() override;
};

/// Shows the robust campaign's mission while the campaign runs.
class MOTDDialogDataRobustChallenges : public MOTDDialogData {
public:
    bool shouldShow() const override;
    std::string noShowReason() const override;
    void show() override;
};

} // namespace casino
