#pragma once

#include "server/Server.h"
#include "server/transport/ResponseCache.h"

namespace casino {

/// The tries of one request to the game server or a content server, and what went wrong with them.
class ServerRequest {
public:
    ServerRequest(const std::string& url, std::optional<Server::Fields> elements, const std::string& cacheFileName);

    Shared<JSON> loadCached() const { return cache.load(); }

    bool mayTryAgain() const;
    /// Counts a try, and gives the seconds to wait before sending it.
    float beginAttempt();
    Shared<WebRequest> send();
    /// The reply to the try that was sent, or null if it failed.
    Shared<JSON> readReply();

    /// Tells the player why the request failed.
    void forceGameRefresh(const std::string& defaultErrorKey) const;

private:
    std::string decode(float downloadTime);
    void readErrorBlock(const Shared<JSON>& reply);

    std::string requestUrl;
    std::optional<Server::Fields> elements;
    bool isCompressedBinaryJsonFile;
    RequestTimer timer;
    ResponseCache cache;

    List<std::string> requestUrls;
    int currentRequestUrlIndex = 0;
    std::string currentRequestUrl;
    Shared<WebRequest> download;
    float sendTime = 0;
    int attempts = 0;
    float totalAttemptTime = 0;

    std::string systemErrorMessage = "Unknown transmission error.";
    /// What the server's last error block asked for: anything but "retry" ends the request.
    std::string failAction = "retry";
    std::string userErrorKey;
};

} // namespace casino
