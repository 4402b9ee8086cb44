/*
 * Carries one request through its tries and remembers why the last one failed. A try runs through
 * beginAttempt, send and readReply in that order, and mayTryAgain then decides from the counters
 * and the server's last wish whether another may follow. Good replies go to the cache, and
 * failures leave messages that forceGameRefresh later picks from.
 */
#include "server/transport/ServerRequest.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "core/json/Secrets.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/net/WebRequest.h"
#include "sdk/logging/CustomLog.h"
#include "server/Server.h"

namespace casino {

// Members are set up in the order of their declaration, so requestUrl and timer must stay declared
// before cache. The cache gets a copy of the timer, and its steps are logged under the same
// request label.
ServerRequest::ServerRequest(
    const std::string& url, std::optional<Server::Fields> elements, const std::string& cacheFileName)
    : requestUrl(Server::absoluteUrl(url))
    , elements(std::move(elements))
    , isCompressedBinaryJsonFile(containsText(requestUrl, ".jsonb.gz"))
    , cache(cacheFileName, requestUrl, timer)
{
}

// failAction starts as "retry", so the first try is allowed and a failed download does not end the
// request by itself.
bool ServerRequest::mayTryAgain() const
{
    return failAction == "retry" && attempts < Server::MAX_POST_ATTEMPTS
        && totalAttemptTime <= Server::MAX_DOWNLOAD_ATTEMPT_TIME;
}

// The first try goes out without a wait and looks up the addresses that send needs. Later waits
// are added to the total time before they happen.
float ServerRequest::beginAttempt()
{
    if (attempts++ == 0) {
        requestUrls = Server::findAllStaticUrls(requestUrl);
        return 0;
    }
    totalAttemptTime += Server::RETRY_DELAY_TIME;
    return Server::RETRY_DELAY_TIME;
}

Shared<WebRequest> ServerRequest::send()
{
    sendTime = Time::realTime();
    timer.start("WWWReq");
    currentRequestUrl = requestUrls[currentRequestUrlIndex];
    // Moves on to the next address for the following try. With three addresses the tries use 0, 1,
    // 2 and then 0 again.
    currentRequestUrlIndex = (currentRequestUrlIndex + 1) % requestUrls.count();
    download = Server::getRequestWWW(currentRequestUrl, elements);
    return download;
}

Shared<JSON> ServerRequest::readReply()
{
    timer.end("WWWReq");
    const float downloadTime = Time::realTime() - sendTime;
    totalAttemptTime += downloadTime;

    const std::string source = decode(downloadTime);
    if (Data::debugMode)
        CustomLog::editorLog({"RECEIVED: " + (isCompressedBinaryJsonFile ? "" : maskSecrets(source))});
    // Covers a failed download as well as a gzip body that could not be unpacked, because decode
    // gives an empty string for both.
    if (source.empty()) {
        logError(formatText(
            "SystemErrorMessage: {0} - for URL: {1} -- downloadTime: {2}\n[Attempt {3}] Server data unrecognized!",
            systemErrorMessage, currentRequestUrl, downloadTime, attempts));
        return nullptr;
    }

    const Shared<JSON> reply = timer.time(
        "Jsonify", [&] { return isCompressedBinaryJsonFile ? JSON::fromBinary(source) : JSON::parse(source); });
    if (!reply || !reply->isValid()) {
        systemErrorMessage = "Transmission fail: could not parse JSON.";
        return nullptr;
    }
    if (reply->hasKey("error")) {
        readErrorBlock(reply);
        return nullptr;
    }
    // Reached by replies that parsed and carry no error block, so an error is not served from the
    // cache later.
    cache.store(reply, source, isCompressedBinaryJsonFile);
    return reply;
}

std::string ServerRequest::decode(float downloadTime)
{
    Server::recentHttpErrorMessage = download->error();
    if (download->failed()) {
        systemErrorMessage = download->error();
        return {};
    }

    const std::string& body = download->text();
    // The speed is worked out from the body as it was received, before it is unpacked.
    Server::adjustConnectionSpeed(
        isCompressedBinaryJsonFile ? static_cast<int>(body.size()) : utf16Length(body), downloadTime);
    return timer.time("Decomp", [&] {
        return isCompressedBinaryJsonFile ? Server::decompressGzipResponse(body).value_or("")
                                          : Server::decompressResponse(body);
    });
}

void ServerRequest::readErrorBlock(const Shared<JSON>& reply)
{
    const std::string errorText = reply->getString("error.message", "No server message given for error block.");
    Server::recentServerErrorMessage = errorText;
    // An error block that names no response counts as a wish to retry.
    failAction = reply->getString("error.response", "retry");
    userErrorKey = reply->getString("error.message_key");
    logWarning(
        formatText("[Attempt {0}] Server error returned! {1} for request {2}", attempts, errorText, currentRequestUrl));
}

// The server's own message key comes first, then the caller's default if the server ended the
// request, and last the transport error.
void ServerRequest::forceGameRefresh(const std::string& defaultErrorKey) const
{
    if (!userErrorKey.empty())
        Server::forceGameRefresh(userErrorKey, userErrorKey, false);
    else if (failAction != "retry")
        Server::forceGameRefresh("Unknown", defaultErrorKey, true);
    else
        Server::forceGameRefresh(systemErrorMessage, "", true);
}

} // namespace casino
