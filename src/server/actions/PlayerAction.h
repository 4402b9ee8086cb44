/*
 * Declares one action class for many request types: callers use the static methods, which create
 * and fill an instance, and the private fields hold the parameters of whichever type that instance
 * carries.
 */
#pragma once

#include "server/ServerAction.h"

namespace casino {

/// Requests about the player's own record.
class PlayerAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static void getFriendsList(EventDelegate callback);
    static void seeTutorial(const std::string& tutorial);
    static void seeXPMultiplierDialog();
    static void disclaimerRead();
    static void acceptTermsOfService();
    static void getRainyDayData();
    static void collectCreditSweepstakes(int version);
    static void saveCustomTimestamp(const std::string& name, const std::string& timestamp);
    // Takes names of fields to refresh; results go to a fixed handler, so there is no callback.
    static void refreshData(const List<std::string>& fields);
    static void getNewMotdList();
    // Passing false clears the mark instead of setting it.
    static void markMotdSeen(const std::string& keyName, bool isSeen = true);
    static void unlockGame(const std::string& gameID);
    static void selectGameUnlock(const std::string& gameKey, const std::string& eventID);
    // Joins the keys with commas and forwards to the overload above.
    static void selectGameUnlock(const List<std::string>& gameKeys, const std::string& eventID);
    static void activateCharm(const std::string& charmType);
    static void selectCharms(const std::string& eventID, const std::string& charmType);
    static void acceptCharmGrant(const std::string& eventID);
    static void playGiftedVipFreeSpins();

    // For the developer panel.

    static void resetPlayer();
    static void resetVIPStatus();
    static void resetRequests();
    static void resetMigrationStatus();
    static void addCredits(int64_t amt);
    static void addXP(int64_t amt);
    static void addLevels(int levels);
    static void addStarXP(int64_t amt, const std::string& gameID);
    static void addUnlockPoints(int64_t amt);
    static void addVIPPoints(int64_t amt);
    static void devGameUnlock(const std::string& gameKey);
    static void changeTimeStamp();

private:
    void appendSpecificJSON(std::string& builder) const override;

    // Shared by the credit, XP, star XP, unlock point and VIP point requests.
    int64_t amount = 0;
    // Sent as "slots_game"; gameKey below is sent as "game_key".
    std::string gameID;
    std::string tutorial;
    std::string requestType;
    std::string timeStampKey;
    std::string timeStampValue;
    std::string customTimeStampKey;
    std::string customTimeStampValue;
    List<std::string> refreshFields;
    std::string motdKey;
    std::string eventID;
    std::string gameKey;
    // Holds one charm for activateCharm, or the selection for selectCharms.
    std::string charmType;
    int levels = 0;
    int creditSweepstakesWinVersion = 0;
};

} // namespace casino
