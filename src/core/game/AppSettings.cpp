/*
 * Defines the settings that need construction and works out two values on demand: the client's
 * version, read once and then remembered, and the install date, read from the device's settings at
 * each call.
 */
#include "core/game/AppSettings.h"

#include "core/data/Data.h"
#include "platform/base/DateTime.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/base/TimeSpan.h"
#include "platform/engine/Time.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"

namespace casino {

namespace {

constexpr const char* firstAppStartTimeKey = "firstAppStartTime";

std::string knownClientVersion;

/// The first start is stored as the ticks since this moment.
DateTime fileTimeEpoch()
{
    return DateTime(1601, 1, 1);
}

} // namespace

// Defined here so that the many files that include the header do not each compile their construction.

std::string AppSettings::urlPrefix = "https://";
std::string AppSettings::actionUrl;
std::string AppSettings::logErrorUrl;
std::string AppSettings::logEventUrl;
std::string AppSettings::qidCheckUrl;
std::string AppSettings::bundleBaseUrl;
std::string AppSettings::mobileStreamingAssetsUrl;
List<std::string> AppSettings::staticAssetHosts;
std::string AppSettings::clientAppstoreURL;
std::string AppSettings::JSON_CACHE_FORMAT = "0";
std::string AppSettings::HELP_LINK_SUPPORT = "https://lucky-reels.example/support";

// Takes the trimmed text of the version resource; if that is missing or blank, the fallback
// depends on debugMode at that first call and stays fixed afterwards.
std::string AppSettings::clientVersion()
{
    if (knownClientVersion.empty())
        knownClientVersion = trim(Resources::read("Config/version").value_or(""));
    if (knownClientVersion.empty())
        knownClientVersion = Data::debugMode ? "dev" : "0.0.0";
    return knownClientVersion;
}

// The moment is stored in UTC and converted on reading, so a change of time zone shifts the local
// time given but not the moment. While nothing readable is stored, each call gives the current
// time.
DateTime AppSettings::installDateTime()
{
    const std::optional<int64_t> ticks = tryParseLong(Settings::getString(firstAppStartTimeKey));
    return (ticks ? fileTimeEpoch() + TimeSpan::fromTicks(*ticks) : Time::utcNow()).toLocalTime();
}

void AppSettings::setInstallDateTime(DateTime localTime)
{
    // The key is tested too, because without it installDateTime() gives the present time, which
    // could equal localTime and leave the first start unstored.
    if (Settings::has(firstAppStartTimeKey) && localTime == installDateTime())
        return;
    Settings::setString(firstAppStartTimeKey, toText(localTime.toUniversalTime().ticks() - fileTimeEpoch().ticks()));
    Settings::save();
}

} // namespace casino
