#pragma once

#include "server/EventDelegate.h"

namespace platform {
class WebRequest;
}

namespace casino {

/// The speed class of the last large download.
enum class ConnectionLevel { UNKNOWN, SLOW, AVERAGE, FAST };

/// The app's one link to the game server: requests, action batches, server events and the remote log.
class Server {
public:
    /// The fields of a form post or of a log record.
    using Fields = OrderedMap<std::string, std::string>;

    static constexpr int USE_COMPRESSION_BYTE_THRESHOLD = 128;
    static constexpr const char* ACTION_RESPONSE_KEY = "postActions";
    static constexpr float RETRY_DELAY_TIME = 10;
    static constexpr int MAX_POST_ATTEMPTS = 3;
    static constexpr float MAX_DOWNLOAD_ATTEMPT_TIME = 45;
    static constexpr int MAX_SPLUNK_LOG_FIELDS = 30;
    static constexpr int MAX_SPLUNK_QUEUE_SIZE = 100;
    static constexpr int MAX_SPLUNK_IDLE_IN_SEC = 30;

    // Events. A type has at most one callback in each table, and a registration keeps its target in memory.

    static void registerEventDelegate(const std::string& eventKey, EventDelegate callback, bool isPersistent = false);
    static void registerEventDelegate(const std::string& eventKey, EventDelegateWithParam callback,
        Value callbackParameter, bool isPersistent = false);
    static void registerEventGroupDelegate(const List<std::string>& eventKeys, EventGroupDelegate callback);
    static void unregisterEventDelegate(const std::string& eventKey, bool isPersistent = false);
    /// Hands each event to its callback, as if the list had come in one reply.
    static void dispatchEvents(const List<Shared<JSON>>& events);

    /// Registers the four handlers below, and those of the dialogs for missed rewards.
    static void registerEventDelegates();
    static void gameResetEvent(Shared<JSON> data);
    static void collectDailyBonus(Shared<JSON> data);
    static void processTimerOutcome(Shared<JSON> data);
    static void storePendingBonusSummaryID(Shared<JSON> data);

    // Action batches.

    /// The form that carries a batch, or nothing while the session is not ready.
    static std::optional<Fields> collectActionElements(const std::string& json, bool allowConsole);
    static Routine postActions(std::string json);
    /// Accounts for credits that the player is shown and that the server grants on a request outside a batch's
    /// reply: call it once the action that claims them is queued, and the ledger keeps them until that action's reply
    /// (CreditLedger::claim).
    static void adjustKnownCredits(int64_t amount);

    // Requests.

    /// Posts the fields, or gets the address when there are none, with retries and an optional cache. Afterwards
    /// getResponseData(responseKey) gives the reply, or null on failure.
    static Routine attemptRequest(std::string requestUrl, std::optional<Fields> elements, std::string defaultErrorKey,
        std::string responseKey, bool forceGameRefreshOnFail = true, std::string cacheFileName = {},
        bool shouldLoadCached = true);
    static Shared<JSON> getResponseData(const std::string& responseKey, bool removeFromCache = true);
    static void setResponseData(const std::string& responseKey, Shared<JSON> response);
    /// Starts a plain get, or a signed post of the fields.
    static Shared<WebRequest> getRequestWWW(const std::string& url, std::optional<Fields> elements = {});
    /// Puts the server's scheme before an address that has none.
    static std::string absoluteUrl(const std::string& url);
    /// The path on each static content host, starting with a random one.
    static List<std::string> findAllStaticUrls(const std::string& path);
    static void adjustConnectionSpeed(int dataLength, float downloadTime);
    static std::string recentErrorMessage();
    /// The integrity constant of signatures and of the text cache, from the configuration.
    static std::string SALT();

    /// These log what is wrong with a reply, and then give an empty text or nothing.
    static std::string decompressResponse(const std::string& response);
    static std::optional<std::string> decompressGzipResponse(const std::string& bytes);
    static std::string compressString(const std::string& text);
    static std::string toBase64(const std::string& text);
    static std::string fromBase64(const std::string& text);

    // The remote log. The senders tell whether the record was taken.

    static bool sendLogError(const std::string& message, const std::string& stackTrace = {});
    static bool sendLogWarning(const std::string& message, const std::string& stackTrace = {});
    static bool sendLogInfo(
        const std::string& name, const std::string& message, Fields fields = {}, bool forceFlush = false);
    static void handlePendingSplunkEvents(bool shouldFlush = false);
    static void postAndFlushLogInfo();
    static List<Fields> splitDictionary(const Fields& original, int maxSize);
    /// Keeps a request whose reply nobody reads from being dropped before it is done.
    static void rememberOrphanWWW(Shared<WebRequest> request);
    static void makeErrorBaseStrings();
    static std::string getInfoString();
    static bool filteredException(const std::string& errorText);

    // Failures. Both tell the player, and reset the game on the answer.

    static void forceGameRefresh(
        std::string debugMessage = {}, std::string userMessageKey = {}, bool reportError = true);
    static void connectionCriticalFailure(const std::string& errorOrigin, const std::string& errorMessage);

    static void resetStaticClassData();

    /// True from the start of a batch's exchange until its reply has been handled.
    static inline bool waitingForActionsResponse = false;
    /// The balance as the server last stated it, or -1 while unknown. The balance that the client expects follows
    /// from it and the ledger (CreditLedger::expected).
    static inline int64_t shouldHaveCredits = -1;
    static inline std::string accessKey;
    /// The events of the reply that is being handled.
    static inline List<Shared<JSON>> actionEvents;
    static inline std::string recentServerErrorMessage;
    static inline std::string recentHttpErrorMessage;
    static inline ConnectionLevel connectionLevel = ConnectionLevel::UNKNOWN;

private:
    static bool sendLogErrorInternal(
        const std::string& message, const std::string& severity, const std::string& stackTrace);
    static void forgetResponses();
    static void forgetOrphanRequests();
};

} // namespace casino
