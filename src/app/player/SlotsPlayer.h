#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"
#include "platform/base/OrderedMap.h"
#include "services/identity/PlayerIdentity.h"

namespace platform {
class Renderer;
}

namespace casino {

class Charm;
class DailyBonusGameTimer;
class Dict;
class FacebookMember;
class GameTimer;
class GameTimerRange;
class GoogleMember;
class JSON;
class PlayerResource;
class ProgressivePools;
class SocialMember;

/// The profile of the session's one player, filled from the login data and dropped by a game reset. What the services
/// read of it is in PlayerIdentity, which this builds on.
class SlotsPlayer : public PlayerIdentity {
public:
    static constexpr int64_t defaultMergeBonus = 5000;

    /// Only instance() may build the profile.
    SlotsPlayer();

    /// Never null.
    static Shared<SlotsPlayer> instance();
    static void resetStaticClassData();

    /// Fills the profile from Data::login.
    void init();
    /// Reads the player's charms, once their definitions are known.
    void bindCharms();

    Shared<FacebookMember> facebook() const;
    Shared<GoogleMember> google() const;
    Routine setPicOnRenderer(Ref<Renderer> renderer);

    bool isMaxLevel() const override;
    int dailyBonusDay() const override;
    Shared<GameTimer> dailyBonusCountdown() const override;
    std::string facebookMemberID() const override;
    std::string googleMemberID() const override;
    bool isUnlockAllGames() const;
    /// Unlike writing vipPoints, these refresh the VIP lobby.
    void addVIPPoints(int amount);
    void setVIPPoints(int amount);

    // Server events.

    static void registerEventDelegates();
    static void xpMultiplierOnEvent(Shared<JSON> data);
    static void xpMultiplierOffEvent(Shared<JSON> data);
    /// Corrects the experience of a spin that was made with another multiplier than the server's.
    static void validateSpinXpMultiplier();
    static void customerSupportEvent(Shared<JSON> data);
    static void selectGameUnlockEvent(Shared<JSON> data);
    static Routine unlockEvent(Shared<JSON> data);
    /// Unlocks the game for good, and lets the server drop the event, if one is named.
    static void unlockGame(const std::string& eventName, const std::string& gameKey);

    // Switching the login. The callback hears the answer of any confirmation before it is acted on.

    static void facebookLogin(AnswerDelegate originatorCallback = {});
    static void googleLogin(AnswerDelegate originatorCallback = {});
    /// `afterDisconnect`, when given, takes the place of the logout's own game reset.
    static void facebookLogout(GenericDelegate afterDisconnect = {});
    static void googleLogout();
    static void resetLocalSettings();

    /// In local time.
    static inline DateTime loginTime;
    /// The carousel action of each experience multiplier's slide.
    static const List<std::string> xpMultiplierSlideActions;
    /// The ids that the game services know our achievements by.
    static const OrderedMap<std::string, std::string> googleAchievements;

    int creditsAcceptLimit = 0;
    int giftBonusAcceptLimit = 0;
    int challengeBonusAcceptLimit = 0;
    int challengeResultAcceptsLeft = 0;
    int creditSendLimit = 0;
    int vipPoints = 0;
    int64_t mergeBonus = 0;
    bool allowedAccess = true;
    bool allowedPayments = true;
    bool forceAllLogging = false;
    bool shouldAwardXPMultiplier = false;
    bool shouldShowXPMultiplierDialog = false;
    Shared<GameTimer> xpMultiplierTimer;
    bool likesUs = false;
    bool didAcceptDisclaimer = false;
    bool didAcceptTOS = false;
    Shared<GameTimerRange> unlockAllGamesTimer;
    bool didRedeemPQNSlotsGameUnlock = false;
    List<Shared<JSON>> delayedCharms;
    float charmMeterPercent = 0;
    Shared<DailyBonusGameTimer> dailyBonusTimer;
    Shared<ProgressivePools> progressivePools;
    bool isFirstVisit = false;
    bool isPayerWeb = false;
    int questCollectibles = -1;
    bool hasRaceToRichesDailyBonus = false;

    /// Puts a charm's held copies into the inbox and restores its activation; a won charm also uses these.
    static void AddCharmList(const Shared<Charm>& charm, const Shared<JSON>& charmData, const std::string& eventId);
    static Shared<Charm> FindCharm(const List<Shared<Charm>>& charms, const std::string& key);

private:
    void readRecord(const Shared<JSON>& player);
    void readAccess(const Shared<JSON>& player);
    void readSupportFacts(const Shared<JSON>& player);
    void readQuests(const Shared<JSON>& login);
    static void uaWrapperInit(bool isNewPlayer);
    void startXpMultiplierPeriod(const Shared<JSON>& data);

    static void googleToFacebookLoginConfirmCallback(Shared<Dict> answerArgs);
    static void facebookToGoogleLoginConfirmCallback(Shared<Dict> answerArgs);
    static void guestToGoogleLoginConfirmCallback(Shared<Dict> answerArgs);
};

} // namespace casino
