#pragma once

#include "server/Server.h"

namespace sdk {
class ServiceSession;
}

namespace casino {

class Dict;

/// Fetches the login data, with the account changes that can ride on a login.
class LoadPlayerData {
public:
    static constexpr const char* RESPONSE_KEY = "LoadPlayerData";
    static constexpr const char* RESPONSE_CACHE_FILE = "login_data";

    /// The callback is called once the login data has been stored.
    static void getLoginData(std::string qid, const sdk::ServiceSession& session, GenericDelegate loginDoneCallback);
    /// The qid of the device's anonymous session, or an empty text.
    static std::string getAnonQid();
    static std::string loginUrl();

private:
    static Routine retrieveMergeCount(GenericDelegate loginDoneCallback, Server::Fields fields);
    static void mergeDialogCallback(Shared<Dict> answerArgs);
    /// Keeps the player a guest and resets the game, once the declined merge has logged the network account out.
    static void resetAfterDeclinedMerge();
    static Routine finishLoginRoutine(Server::Fields fields, std::string anonQid, GenericDelegate loginDoneCallback);
};

} // namespace casino
