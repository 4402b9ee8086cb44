#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class DialogBase;
class GameTimer;
class InboxItem;
class JSON;

/// A time-limited boost that the player holds in the inbox and turns on when it suits them. One charm runs at a
/// time; its subclass, named by its definition, changes a feature while it runs.
class Charm : public Counted {
public:
    using Factory = Shared<Charm> (*)();

    static constexpr const char* TOASTER_LOC_STRING = "{0}_charm_activated";
    static constexpr const char* BASE_TYPE_MODIFY_XP = "modify_xp";
    static constexpr const char* BASE_TYPE_MODIFY_DAILY_GIFT = "modify_daily_gift_limits";
    static constexpr const char* BASE_TYPE_MODIFY_CLAIM_CREDITS = "modify_claim_free_coins_timer";
    static constexpr const char* BASE_TYPE_UNLOCK_ALL_GAMES = "unlock_all_games";
    static constexpr const char* BASE_TYPE_MODIFY_MYSTERY_GIFT = "modify_mystery_gift_chance";
    static constexpr const char* BASE_TYPE_MODIFY_VIP = "modify_vip_points";

    virtual ~Charm() = default;

    // The definitions and pay tables, from the global data.
    static void populateAll(const List<Shared<JSON>>& charms);
    static void parsePayTableData(const Shared<JSON>& data);
    static Shared<Charm> find(const std::string& keyName);
    static List<Shared<Charm>> getList();
    static const OrderedMap<std::string, Shared<Charm>>* getPayTable(const std::string& payTable);
    static Shared<Charm> getCharmByWinId(const std::string& payTable, const std::string& winId);
    static List<Shared<Charm>> getVisibleCharms(bool isOnlySelectableWithPurchase);
    static int sortByRarity(const Shared<Charm>& a, const Shared<Charm>& b);
    /// Lets a subclass be made by the class name that the data gives.
    static bool registerClass(const std::string& className, Factory factory);

    // The running charm.
    static void update();
    static Shared<Charm> activeCharm() { return active; }
    static bool isActiveCharmType(const std::string& baseType);
    static int activeCharmModifyBy(const std::string& baseType, int defaultIfInactive);
    static void updatePlayerHasCharm();
    static void acceptGrantedCharms(const Shared<JSON>& data);
    static bool doesPlayerHaveCharm() { return playerHasCharm; }
    static void setDoesPlayerHaveCharm(bool has) { playerHasCharm = has; }
    static bool shouldShowTooltip();
    static bool isCharmWithBuyActive();
    /// Won charms go straight to the inbox's gift chest, to be revealed there.
    static bool isDelayedRedemption();
    static void resetStaticClassData();

    virtual void init(const Shared<JSON>& data);
    virtual bool canActivate() const;
    virtual void activate();
    virtual void reactivate(const std::string& endTimestamp);
    virtual void overrideDuration(int overriddenDuration);
    virtual void deactivate();

    bool isTimeRestricted() const;
    bool isValidToShow() const;
    bool isInInbox() const;
    bool isValidInDailyBonusReducedTimeEvent() const;
    /// Asks the server to start this charm; run it on the app's routine runner, so that it outlives its dialog.
    Routine preactivate(Shared<InboxItem> inboxItem, bool shouldGiftAfterActivate);
    void setRenewTime(int renewTimestamp);
    void sendGift();
    void createInboxItem(bool shouldUpdateFlag, int numberOfCharms, const std::string& eventId);

    std::string keyName;
    std::string title;
    std::string description;
    int rarity = 0;
    std::string imgUrl;
    std::string baseType;
    Shared<GameTimer> timer;
    Shared<GameTimer> activationTimer;
    bool shouldGiftAfterActivate = false;
    int duration = 0;
    bool isFacebookRequired = false;
    bool isSelectableWithPurchase = true;
    bool isDeprecated = false;
    int modifyBy = 1;

    static inline bool isClientEnabled = false;
    /// The last charm won and not yet revealed.
    static inline Shared<JSON> winData;
    /// In delayed redemption, the last won charm whose reveal waits in the inbox.
    static inline Shared<JSON> winDataNewFeature;
    static inline Shared<InboxItem> activatingInboxItem;
    static inline Ref<DialogBase> pleaseWaitDialog;
    static inline OrderedMap<std::string, Shared<Charm>> all;
    static inline List<Shared<Charm>> allNotDeprecated;
    static inline OrderedMap<std::string, OrderedMap<std::string, Shared<Charm>>> payTables;

private:
    static void charmWonEvent(Shared<JSON> data);
    static void charmUpdateEvent(Shared<JSON> data);
    static void charmSelectEvent(Shared<JSON> data);
    static void charmGrantEvent(Shared<JSON> data);
    static void charmActivated(Shared<JSON> data);
    static void charmActivateFailed(Shared<JSON> data);
    static void unregisterActivationEvents();

    static inline Shared<Charm> active;
    static inline bool playerHasCharm = false;
};

/// Makes a charm class findable by its name, from its own source file.
#define REGISTER_CHARM(Class)                                                                                          \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(charmClass) = ::casino::Charm::registerClass(                   \
        #Class, [] { return ::platform::Shared<::casino::Charm>(makeShared<Class>()); })

} // namespace casino
