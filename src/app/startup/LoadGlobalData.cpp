/*
 * Derives the address and version of the global data from the basic data, downloads it and hands
 * it to Data. setGlobalDataURL has to run before getGlobalData, because globalUrl starts out
 * empty. An unusable reply and a failure while applying it both end in
 * Server::connectionCriticalFailure.
 */
#include "app/startup/LoadGlobalData.h"

#include "app/startup/StartupRoutines.h"
#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/routines/RuxoCoroutine.h"
#include "sdk/analytics/StatsManager.h"
#include "server/DataVersions.h"
#include "server/Server.h"

namespace casino {

namespace {

constexpr std::string_view versionMarker = "/data/";
constexpr size_t versionLength = 7;

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

} // namespace

void LoadGlobalData::setGlobalDataURL(const Shared<JSON>& basicDataJSON)
{
    const std::string url = basicDataJSON->getString("mini_global_data_url", "BADURL");
    const size_t marker = url.find(versionMarker);
    globalDataVersion = marker == std::string::npos ? "" : url.substr(marker + versionMarker.size(), versionLength);
    // Tests just the first and last characters, so "12a4567" passes. A bad version is logged, but
    // the address is still built from the same URL.
    if (globalDataVersion.empty() || !isDigit(globalDataVersion.front()) || !isDigit(globalDataVersion.back())) {
        logError(formatText("bad data version '{0}' retrieved from global data URL {1}, has URL format changed?",
            globalDataVersion, url));
    }

    // "/global/data/0012345/en.dat?v=1" gives the version "0012345" and the address
    // "/data_mobile/0012345/en.jsonb.gz". Without ".dat?" nothing is cut off, and the new ending
    // is added to the whole text.
    const std::string mobileUrl = replaceAll(replaceAll(url, versionMarker, "/data_mobile/"), "/global/", "/");
    globalUrl = mobileUrl.substr(0, mobileUrl.find(".dat?")) + ".jsonb.gz";
}

Routine LoadGlobalData::getGlobalData()
{
    const Shared<StatsManager> stats = StatsManager::Instance();
    stats->LogLoadTimeStart("BIL_GlobalDataRequest");
    co_yield StartupRoutines::start(Server::attemptRequest(
        globalUrl, {}, "error_failed_to_load_data", RESPONSE_KEY, false, RESPONSE_CACHE_FILE, true));
    stats->LogLoadTimeEnd("BIL_GlobalDataRequest");

    const Shared<JSON> reply = Server::getResponseData(RESPONSE_KEY, true);
    if (!reply || !reply->isValid())
        co_return Server::connectionCriticalFailure("GD", Server::recentErrorMessage());

    stats->LogLoadTimeStart("BIL_GlobalDataSet");
    // Clears the flag on failure so that the global data doesn't count as set.
    if (!guarded("LoadGlobalData", [&] { Data::setGlobalData(reply); })) {
        Data::isGlobalDataSet = false;
        Server::connectionCriticalFailure("GD", Server::recentErrorMessage());
    }
    stats->LogLoadTimeEnd("BIL_GlobalDataSet");
}

std::string DataVersions::globalData()
{
    return LoadGlobalData::getGlobalDataVersion();
}

} // namespace casino
