/*
 * Turns the game's events into calls on the tracking service and collects startup and load times
 * for the server log. Tracking calls pass through canReport first, which also guarantees that the
 * service can be dereferenced. A visit sets off more than itself: a first install on a network,
 * the device counter, the device's association and a pending crash report. Load times take another
 * road: they gather in the shared run state until the first flush. That state belongs to the
 * process, not to the manager, and is cleared at shutdown.
 */
#include "sdk/analytics/StatsManager.h"

#include "core/data/Data.h"
#include "core/data/LiveData.h"
#include "core/data/PlayingState.h"
#include "core/game/AppSettings.h"
#include "core/text/CommonText.h"
#include "core/web/FileCache.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/services/Packages.h"
#include "sdk/services/QorvexConstantsGame.h"
#include "sdk/tracking/BatchedTrackServiceBase.h"
#include "sdk/tracking/TrackPackage.h"
#include "server/Server.h"
#include "services/identity/QdkManager.h"
#include "services/startup/InitializationManager.h"
#include "ui/MobileUIUtil.h"

#include <filesystem>
#include <fmt/format.h>
#include <set>

namespace casino {

namespace {

using Text = StatsManager::Text;

/// What lasts through game resets, to the end of the run.
struct RunState {
    // The moment of the last getTime call that did not ask for the total.
    float _startTime = 0;
    // Starts at 0, so the first step is measured from the zero of the real-time clock.
    float lastStartupStepTime = 0;
    // 0 means that no anonymous session with a usable id has been seen in this run.
    int64_t anonymousQid = 0;
    // Whether the crash has been reported; the next field says whether there is one to report.
    bool sentCrashReport = false;
    bool sendCrashReport = false;
    bool hasFlushedLoadTimeLog = false;
    bool hasReportedDeviceInfoLog = false;
    std::set<std::string> startUpSteps;
    // Timings begun and not yet ended, by key.
    OrderedMap<std::string, float> loadTimeStarts;
    // Finished timings as text, waiting for FlushLoadTimeLog.
    Server::Fields loadTimeEvents;
};

RunState run;

void forgetStats()
{
    run = {};
}

// Asked for on each use and not cached, so it follows whatever the manager holds at the time. It
// can be null, which is why canReport comes first.
std::shared_ptr<sdk::ITrackService> QTrack()
{
    return QdkManager::Instance()->QTrack();
}

// Stays silent when statistics are bypassed, but tells the manager which operation was tried when
// tracking is not ready.
bool canReport(const char* operation)
{
    if (AppSettings::STATS_BYPASS)
        return false;
    if (QdkManager::Instance()->IsReady() && QTrack())
        return true;
    QdkManager::HandleNotReady(operation);
    return false;
}

sdk::Taxonomy CreateTaxonomy(Text kingdom, Text phylum, Text klass, Text family, Text genus)
{
    return {kingdom, phylum, klass, family, genus};
}

/// The live data can ask for one call in so many, by counter or by counter and kingdom.
bool shouldLogCounter(Text counterName, Text kingdom)
{
    // Until live data is there, nothing is sampled out.
    if (!Data::liveData || counterName.empty())
        return true;
    const std::string baseKey = "CLIENT_QTSR_" + toUpper(counterName);
    const std::string fullKey = baseKey + "_" + toUpper(kingdom);
    // The key with the kingdom wins over the general one: counter "timing" with kingdom "login"
    // looks for CLIENT_QTSR_TIMING_LOGIN, then CLIENT_QTSR_TIMING. Without either key the rate is
    // 1.
    const std::string& key = !kingdom.empty() && Data::liveData->hasKey(fullKey) ? fullKey : baseKey;
    const int oneIn = Data::liveData->hasKey(key) ? Data::liveData->getInt(key, 1) : 1;
    // A rate of 1 or less logs the call without a draw; a rate of 10 logs it when the draw gives
    // 0.
    return oneIn <= 1 || Random::range(0, oneIn) == 0;
}

// Links the player to the device. An anonymous id is remembered for the run, so a later login can
// be mapped to the same device; GooglePlus counts as anonymous here.
void associateDevice(StatsManager& stats, const sdk::ServiceSession& session)
{
    const std::string advertisingId = sdk::QorvexConstantsGame::deviceAdvertisingID();
    const std::string androidId = sdk::QorvexConstantsGame::androidDeviceID();
    const bool isAnonymous = session.Snid == sdk::Snid::Anonymous || session.Snid == sdk::Snid::GooglePlus;
    // An id that is not a number becomes 0, which reads as no anonymous id.
    if (isAnonymous)
        run.anonymousQid = tryParseLong(session.Qid.ToString()).value_or(0);
    // An anonymous session is mapped at once. A named session is mapped if an anonymous one with a
    // nonzero id came before it in this run; a run that begins with a named session sends just
    // device_start.
    if (isAnonymous || run.anonymousQid != 0) {
        Crittercism::SetValue(isAnonymous ? "AnonQid" : "FacebookQid", session.Qid.ToString());
        stats.LogAssociate("snuid_device_mapping", advertisingId, "", "", "", "", "", {}, {}, androidId);
    }
    stats.LogAssociate("device_start", advertisingId, "", StatsManager::DeviceModel(), Device::facts().operatingSystem,
        "", "", {}, {}, androidId);
}

// Lists the known formats that the device supports, in the order of this table and each followed
// by a space, as in "RGB565 DXT1 ".
std::string getSupportedTexFormatsAsString()
{
    std::string supported;
    for (const std::string format : {"RGB24", "ARGB4444", "RGBA4444", "RGB565", "Alpha8", "ETC_RGB4", "ETC2_RGBA8",
             "DXT1", "DXT5", "ASTC_RGBA_4x4", "ASTC_RGBA_5x5", "ATC_RGB4", "ATC_RGBA8"}) {
        if (Device::facts().graphics.textureFormats.contains(format))
            supported += format + " ";
    }
    return supported;
}

Server::Fields quoteAllValues(const Server::Fields& fields)
{
    Server::Fields quoted;
    // Double quotes inside a value become single ones, so they cannot end the quoted value early:
    // 6" screen becomes "6' screen".
    for (const auto& [key, value] : fields)
        quoted.set(key, "\"" + replaceAll(value, "\"", "'") + "\"");
    return quoted;
}

void reportDeviceInfo()
{
    // The flag is set before the setting is read, so the first call uses up the run's one chance
    // even when the setting is off.
    if (std::exchange(run.hasReportedDeviceInfoLog, true) || !AppSettings::serverLogDeviceInfo)
        return;
    using std::to_string;
    const DeviceFacts& device = Device::facts();
    const GraphicsFacts& gpu = device.graphics;
    const Server::Fields fields{{"deviceID", device.uniqueId},
        {"smClientID", to_string(static_cast<int>(StatsManager::ClientID()))},
        {"smClientIDString", platform::toText(StatsManager::ClientID())},
        {"smDeviceModel", StatsManager::DeviceModel()}, {"sysMem", to_string(device.memoryMegabytes)},
        {"gpuMem", to_string(gpu.memoryMegabytes)}, {"gpuName", gpu.name}, {"gpuType", gpu.type},
        {"gpuVersion", gpu.version}, {"gpuVendor", gpu.vendor},
        {"gpuMultiThreaded", gpu.isMultiThreaded ? "True" : "False"}, {"gpuShaderLevel", to_string(gpu.shaderLevel)},
        {"gpuMaxTextureSize", to_string(gpu.maxTextureSize)}, {"os", device.operatingSystem},
        {"cpuCount", to_string(device.processorCount)}, {"cpuType", device.processorType},
        {"width", to_string(Screen::width())}, {"height", to_string(Screen::height())},
        {"texFormats", getSupportedTexFormatsAsString()}};
    Server::sendLogInfo("MobileDeviceInfo", "msg", quoteAllValues(fields));
    logInfo("StatsManager::reportDeviceInfo - Sent splunk event to server.");
}

} // namespace

REGISTER_SHUTDOWN(forgetStats);

// Created at the first call and shared from then on; initialization of a local static is
// thread-safe.
Shared<StatsManager> StatsManager::Instance()
{
    static const auto instance = makeShared<StatsManager>();
    return instance;
}

void StatsManager::LogCount(
    Text counterName, Text kingdom, Text phylum, Text klass, Text family, Text genus, int64_t val)
{
    // The order matters: a bypassed call costs no random draw, and a call that is sampled out does
    // not trouble the manager about readiness.
    if (AppSettings::STATS_BYPASS || !shouldLogCounter(counterName, kingdom) || !canReport("LogCount"))
        return;
    QTrack()->LogCount(
        counterName, static_cast<int>(val), CreateTaxonomy(kingdom, phylum, klass, family, genus), {}, {}, {}, {});
}

// Not sampled, unlike LogCount, so amounts are not thinned out by live data.
void StatsManager::LogEconomy(
    Text currencyName, int amount, Text kingdom, Text phylum, Text klass, Text family, Text genus)
{
    if (!canReport("LogEconomy"))
        return;
    QTrack()->LogEconomy(
        amount, currencyName, CreateTaxonomy(kingdom, phylum, klass, family, genus), {}, {}, {}, {}, {}, {}, {}, {});
}

void StatsManager::LogMessage(
    Text channel, Text status, int64_t toQid, Text kingdom, Text phylum, Text klass, Text family, Text genus)
{
    // Goes through the list variant so that its filter on recipients applies to a single one too.
    LogMessage(channel, status, List<int64_t>{toQid}, kingdom, phylum, klass, family, genus);
}

void StatsManager::LogMessage(Text channel, Text status, const List<int64_t>& toQids, Text kingdom, Text phylum,
    Text klass, Text family, Text genus)
{
    if (!canReport("LogMessage"))
        return;
    std::vector<sdk::Qid> recipients;
    for (const int64_t qid : toQids) {
        // Ids 0 and 1 are left out as recipients: 0, 1 and 42 leave just 42. The message is logged
        // even if nobody remains.
        if (qid != 0 && qid != 1)
            recipients.emplace_back(std::to_string(qid));
    }
    QTrack()->LogMessage(recipients, channel, {}, {}, {}, {}, {}, {}, {}, {},
        CreateTaxonomy(kingdom, phylum, klass, family, genus), {}, {}, {}, status);
}

void StatsManager::LogMessageClick(Text sendkey, Text overrideChannel, Text overrideKingdom, Text overridePhylum,
    Text overrideClass, Text overrideFamily, Text overrideGenus, Text overrideKey1, Text overrideKey2,
    Text overrideKey3, Text overrideKey4, Text overrideKey5, Text clickType1, Text clickType2, Text clickType3)
{
    if (!canReport("LogMessageClick"))
        return;
    // The arguments are regrouped here: keys and click types go before the taxonomy, though the
    // caller gives the taxonomy parts first. Nearly all are of one type, so a swapped pair would
    // still compile.
    QTrack()->LogMessageClick(sendkey, overrideChannel, overrideKey1, overrideKey2, overrideKey3, overrideKey4,
        overrideKey5, clickType1, clickType2, clickType3,
        CreateTaxonomy(overrideKingdom, overridePhylum, overrideClass, overrideFamily, overrideGenus), {}, {}, {}, {},
        {});
}

void StatsManager::LogMileStone(Text milestone, int val)
{
    if (canReport("LogMileStone"))
        QTrack()->LogMilestone(milestone, std::to_string(val));
}

void StatsManager::LogVisit(Text sourceChannel, std::optional<int> fromSnId, std::optional<int64_t> fromQid,
    std::optional<bool> isActive, Text kingdom, Text phylum, Text klass, Text family, Text genus)
{
    if (!canReport("LogVisit"))
        return;
    // Fetched after canReport, which has made sure that the manager is ready.
    const sdk::SessionPtr session = QdkManager::Instance()->Qsession();
    // The key contains the network's name, so a device reports one install for each network it is
    // used with, and the stored mark keeps later runs from repeating it.
    if (const std::string firstUseKey = KEY_FIRST_USE_OF_SN + platform::toText(session->Snid);
        Settings::getInt(firstUseKey) == 0) {
        LogInstall();
        Settings::setInt(firstUseKey, 1);
        Settings::save();
    }
    const DeviceFacts& device = Device::facts();
    // Passes through LogCount and is therefore subject to sampling, while the visit itself is not.
    LogCount("sku", std::to_string(device.memoryMegabytes), device.operatingSystem, device.model, device.graphics.name,
        device.processorType);

    // An absent sender or network stays absent instead of turning into id 0.
    const auto sender = fromQid ? std::optional(sdk::Qid(std::to_string(*fromQid))) : std::nullopt;
    const auto network = fromSnId ? std::optional(static_cast<sdk::Snid>(*fromSnId)) : std::nullopt;
    // An empty kingdom is filled with the client version.
    QTrack()->LogVisit(isActive,
        CreateTaxonomy(kingdom.empty() ? AppSettings::clientVersion() : kingdom, phylum, klass, family, genus),
        sourceChannel, sender, network, {}, {});
    associateDevice(*this, *session);
    SendCrashReport();
}

// Differs from LogVisitLoading just in the active flag; both run the whole visit sequence.
void StatsManager::LogVisitComplete()
{
    LogVisit({}, {}, {}, true);
}

void StatsManager::LogVisitLoading()
{
    LogVisit({}, {}, {}, false);
}

void StatsManager::LogAssociate(Text key, Text val1, Text kingdom, Text phylum, Text klass, Text family, Text genus,
    std::optional<int64_t> val2, std::optional<int64_t> val3, Text val4)
{
    if (canReport("LogAssociate"))
        QTrack()->LogAssociate(key, val1, CreateTaxonomy(kingdom, phylum, klass, family, genus), val2, val3, val4);
}

void StatsManager::LogInstall()
{
    if (canReport("LogInstall"))
        QTrack()->LogInstall(
            "google_play", {}, sdk::Taxonomy{AppSettings::clientVersion(), DeviceModel(), {}, {}, {}}, {});
}

// Counts each step name once per run. Steps at 2.0 and 5.5 seconds give timing counts of 2 and 5,
// measured from the clock's zero, but load times of 2.00 and 3.50, measured from the step before.
void StatsManager::LogStartUpStep(Text step)
{
    if (!run.startUpSteps.insert(step).second)
        return;
    const float now = Time::realTime();
    LogCount("timing", step, "", "", "", "", static_cast<int64_t>(now));
    LogLoadTimeExplicit("step_" + step + "_total", now - std::exchange(run.lastStartupStepTime, now));
}

void StatsManager::LogLoadTimeStart(Text key)
{
    run.loadTimeStarts.set(key, Time::realTime());
}

// An end without a start is ignored, and so is a second end, because the first removes the start.
// The pointer is into the map, so it is read before the removal.
void StatsManager::LogLoadTimeEnd(Text key)
{
    if (const float* start = run.loadTimeStarts.find(key)) {
        LogLoadTimeExplicit(key + "_total", Time::realTime() - *start);
        run.loadTimeStarts.remove(key);
    }
}

void StatsManager::LogLoadTimeExplicit(Text key, float time)
{
    // The log goes out once. Every request is timed under a key of its own, so keeping what comes after would grow
    // with every spin for the rest of the run, and nothing would ever read it.
    if (run.hasFlushedLoadTimeLog)
        return;
    // Stored as text with two decimals, so 1.234 becomes "1.23".
    run.loadTimeEvents.set(key, fmt::format("{:.2f}", time));
}

void StatsManager::FlushLoadTimeLog()
{
    // The entries are taken out before the checks, so they are released even when nothing is sent.
    // The flag is set at the first flush whatever the setting, and LogLoadTimeExplicit collects
    // nothing after that.
    Server::Fields entries = std::exchange(run.loadTimeEvents, {});
    if (std::exchange(run.hasFlushedLoadTimeLog, true) || !AppSettings::serverLogLoadTime)
        return;
    Server::sendLogInfo("Stats_LoadTime", "LoadTimeLog", std::move(entries));
    logInfo("StatsManager::FlushLoadTimeLog - Sent load log to server.");
}

// Ignores its argument, so either value pushes out the batched reports at once.
void StatsManager::pauseHandler(bool)
{
    if (QdkManager::Instance()->IsReady() && sdk::Packages::Track)
        sdk::Packages::Track->BatchedService()->SendImmediately();
}

// Just notes that a report exists; SendCrashReport acts on it during the next visit, when tracking
// is known to be ready.
void StatsManager::CheckCrashReporter()
{
    const std::string folder = FileCache::path();
    std::error_code unreadable;
    // With an error code the check does not throw for a file system error, and a folder that
    // cannot be read counts as having no report.
    if (!folder.empty() && std::filesystem::exists(folder + "/crash_reports/live_report.plcrash", unreadable))
        run.sendCrashReport = true;
}

void StatsManager::SendCrashReport()
{
    // The sent flag is touched only when there is a crash to report, so earlier visits without one
    // do not use up the single sending.
    if (!run.sendCrashReport || std::exchange(run.sentCrashReport, true))
        return;
    const DeviceFacts& device = Device::facts();
    Instance()->LogCount(
        "errors", "crash", AppSettings::clientVersion(), device.model, device.name, device.operatingSystem);
}

sdk::ClientId StatsManager::ClientID()
{
    return MobileUIUtil::isSmallMobile() ? sdk::ClientId::AndroidPhone : sdk::ClientId::AndroidTablet;
}

// Never gives an empty text: a model with nothing left after cleaning is reported as "unknown".
std::string StatsManager::DeviceModel()
{
    const std::string identifier = CommonText::makeIdentifier(replaceAll(Device::model(), " ", "_"));
    return identifier.empty() ? "unknown" : identifier;
}

std::string StatsManager::getGameTheme()
{
    return PlayingState::stateName();
}

std::string StatsManager::getGameName(Text name)
{
    // "Lucky Star" becomes "lucky_star"; an empty name stands for the current playing state.
    return replaceAll(toLower(name.empty() ? PlayingState::stateName() : name), " ", "_");
}

// Without total, gives the whole seconds since the previous such call and moves the mark: calls at
// 10.0 and 14.7 return 10 and 4. Asking for the total leaves the mark alone.
int StatsManager::getTime(bool total)
{
    const float now = Time::realTime();
    return static_cast<int>(total ? now : now - std::exchange(run._startTime, now));
}

void StatsManager::Initialize(InitializationManager& mgr)
{
    // Nothing here has to be waited for, so completion is announced before the device report is
    // sent.
    mgr.InitializationComplete(this);
    reportDeviceInfo();
}

List<std::string> StatsManager::GetDependencies() const
{
    return {"AuthManager"};
}

std::string StatsManager::description() const
{
    return "StatsManager";
}

} // namespace casino
