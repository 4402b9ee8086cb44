/*
 * Carries requests to the server and keeps the replies for whoever asked. attemptRequest is a
 * routine and returns no reply: it stores the result under the caller's key, and getResponseData
 * fetches it once the routine has ended. getRequestWWW builds the web request itself, a plain GET
 * or a POST with sorted and hashed fields. The remaining methods choose addresses, rate the
 * connection's speed and pick the error text to show.
 */
#include "server/Server.h"

#include "core/data/Data.h"
#include "core/game/AppSettings.h"
#include "core/json/JSON.h"
#include "core/json/Secrets.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/net/WebForm.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/Routine.h"
#include "platform/storage/Settings.h"
#include "sdk/logging/CustomLog.h"
#include "server/transport/MD5Encode.h"
#include "server/transport/ServerRequest.h"

#include <algorithm>

namespace casino {

namespace {

// A null entry stands for a request that failed. getResponseData gives null for a missing key too,
// so the two look alike to its caller.
OrderedMap<std::string, Shared<JSON>> responses;

bool echoesRequests()
{
    return Data::debugMode && Settings::getInt("debugOptionalLogs") != 0;
}

/// The fields sorted by name, and then the hash over their values.
Server::Fields signedFields(Server::Fields elements)
{
    constexpr int nonceRange = 1'000'000;
    // Added before the sort, so that the hash covers these fields as well.
    elements.set("sku_id", SkuResources::skuString);
    elements.set("sku_key", SkuResources::skuString);
    elements.set("r", toText(Random::range(0, nonceRange)));

    List<std::string> keys = elements.keys();
    // The order counts, because the hash runs over the values in this order. Names are sorted
    // before they are lowercased, so "B" comes before "a".
    std::ranges::sort(keys);
    Server::Fields fields;
    for (const std::string& key : keys)
        fields.set(toLower(key), elements.at(key));
    // The salt stands between the values: x and y are hashed as x, salt, y. The field "h" is added
    // last and is not part of its own hash.
    fields.set("h", MD5Encode::encode(join(fields.values(), Server::SALT())));
    return fields;
}

std::string describeFields(const Server::Fields& fields)
{
    List<std::string> pairs;
    for (const auto& [name, value] : fields) {
        // A compressed batch could hide a token from the mask. Its text is echoed when the form is collected.
        const bool isHidden = isSecretField(name) || (name == "batch" && fields.contains("c"));
        pairs.push_back(name + '=' + (isHidden ? "***" : maskSecrets(value)));
    }
    return join(pairs, " ");
}

} // namespace

// The parameters are taken by value because the routine lives on across its waits, when the
// caller's arguments may be gone.
Routine Server::attemptRequest(std::string requestUrl, std::optional<Fields> elements, std::string defaultErrorKey,
    std::string responseKey, bool forceGameRefreshOnFail, std::string cacheFileName, bool shouldLoadCached)
{
    ServerRequest request(requestUrl, std::move(elements), cacheFileName);
    Shared<JSON> response = shouldLoadCached ? request.loadCached() : nullptr;
    // A cached reply skips the loop, so nothing is sent. Otherwise it runs until a reply can be
    // read or the request allows no further attempt.
    while (!response && request.mayTryAgain()) {
        if (const float delay = request.beginAttempt(); delay > 0)
            co_yield WaitSeconds{delay};
        co_yield request.send();
        response = request.readReply();
    }

    // Guarded, so that a failure while refreshing cannot keep the result below from being stored.
    if (!response && forceGameRefreshOnFail)
        guarded("Server.attemptRequest", [&] { request.forceGameRefresh(defaultErrorKey); });
    // Stored even when null, so that an older reply under the same key is not taken for this one.
    setResponseData(responseKey, response);
}

Shared<JSON> Server::getResponseData(const std::string& responseKey, bool removeFromCache)
{
    Shared<JSON> response = responses.valueOr(responseKey);
    if (removeFromCache)
        responses.remove(responseKey);
    return response;
}

void Server::setResponseData(const std::string& responseKey, Shared<JSON> response)
{
    responses.set(responseKey, std::move(response));
}

void Server::forgetResponses()
{
    responses.clear();
}

Shared<WebRequest> Server::getRequestWWW(const std::string& url, std::optional<Fields> elements)
{
    // Only absent elements make a GET. An empty set is still posted, with the fields that signing
    // adds.
    if (!elements) {
        if (echoesRequests())
            CustomLog::editorLog({"GET:", url});
        return WebRequest::get(url);
    }

    const Fields fields = signedFields(std::move(*elements));
    if (echoesRequests())
        CustomLog::editorLog({"POST:", url, "DATA:", describeFields(fields)});
    WebForm form;
    for (const auto& [name, value] : fields)
        form.addField(name, value);
    return WebRequest::post(url, form);
}

std::string Server::absoluteUrl(const std::string& url)
{
    return containsText(url, "://") ? url : AppSettings::urlPrefix + url;
}

// Lists the same path on each configured host, for a caller that can try one after another. A path
// that names none of the hosts, or fewer than two hosts, gives just the path itself.
List<std::string> Server::findAllStaticUrls(const std::string& path)
{
    List<std::string> hosts = AppSettings::staticAssetHosts;
    // An empty host would be found in any path and must not take part in the search.
    std::erase(hosts, "");
    const auto found = std::ranges::find_if(hosts, [&](const std::string& host) { return containsText(path, host); });
    if (hosts.count() < 2 || found == hosts.end())
        return {path};

    List<std::string> urls;
    for (const std::string& host : hosts)
        urls.push_back(replaceAll(path, *found, host));
    // A random start spreads the load over the hosts: a, b, c with a draw of 1 becomes b, c, a.
    std::ranges::rotate(urls, urls.begin() + Random::range(0, urls.count()));
    return urls;
}

// Small or very short downloads say little about speed and leave the level as it was. One of
// 1,000,000 bytes in 2 seconds gives 500,000 bytes per second, which is AVERAGE.
void Server::adjustConnectionSpeed(int dataLength, float downloadTime)
{
    constexpr int largestUntimedSize = 5000;
    constexpr float shortestTimedDownload = 0.01f;
    constexpr float averageBytesPerSecond = 300'000;
    constexpr float fastBytesPerSecond = 600'000;

    if (dataLength <= largestUntimedSize || downloadTime <= shortestTimedDownload)
        return;
    const float speed = static_cast<float>(dataLength) / downloadTime;
    if (speed < averageBytesPerSecond)
        connectionLevel = ConnectionLevel::SLOW;
    else
        connectionLevel = speed < fastBytesPerSecond ? ConnectionLevel::AVERAGE : ConnectionLevel::FAST;
}

// An HTTP error takes precedence over the server's own message.
std::string Server::recentErrorMessage()
{
    if (!recentHttpErrorMessage.empty())
        return recentHttpErrorMessage;
    return recentServerErrorMessage.empty() ? "Unable to connect." : recentServerErrorMessage;
}

std::string Server::SALT()
{
    const Shared<JSON> config = Data::configJSON();
    return config ? config->getString("SALT") : "";
}

} // namespace casino
