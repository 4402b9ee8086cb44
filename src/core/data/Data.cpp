/*
 * Takes in the configuration and the server's documents, keeps what the app reads from them as
 * statics, and passes the documents on through DataReaders. loadConfig fills the addresses, ids
 * and debug switches from the cached configuration; the setters for server data build an object or
 * hand the document on. The setConstant overloads copy single values into the caller's variables
 * and note what each held first. A reset puts those values back and drops the cached
 * configuration, while the live data, addresses and debug switches last until shutdown.
 */
#include "core/data/Data.h"

#include "core/collections/Dict.h"
#include "core/data/Breadcrumbs.h"
#include "core/data/DataReaders.h"
#include "core/data/LiveData.h"
#include "core/data/QRuntime.h"
#include "core/data/SkuId.h"
#include "core/data/SpecialWinSurfacing.h"
#include "core/game/AppSettings.h"
#include "core/game/DialogRequests.h"
#include "core/game/LoadingScreen.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/engine/Random.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"

#include <functional>
#include <set>

namespace casino {

namespace {

constexpr const char* debugEconomyKey = "debugEconomyLog";

Shared<JSON> cachedConfig;
bool isDebuggingEconomy = false;

// Reads cachedConfig directly, so loadConfig calls it only after configJSON has returned a
// document. A key whose text is itself "none" counts as missing.
void readRequired(std::string& target, const char* key, const char* errorIfMissing)
{
    target = cachedConfig->getString(key, Data::NOT_CONFIGURED);
    if (target == Data::NOT_CONFIGURED)
        logError(errorIfMissing);
}

std::string constantKey(const std::string& jsonName)
{
    return "constants." + jsonName;
}

/// What each constant held before the server's data first set it, so that a reset puts it back as a fresh start has
/// it; otherwise the last game's values would last into the next one until its data arrives.
struct ConstantDefaults {
    std::set<const void*> known;
    List<std::function<void()>> restores;
};

ConstantDefaults& constantDefaults()
{
    static ConstantDefaults defaults;
    return defaults;
}

// Notes the target's value the first time its address is seen, then returns the target for
// assignment. A variable that starts at 5 and is set to 8 and later to 9 goes back to 5, because
// the second call finds the address known. The restore holds a reference, so the target must still
// exist at every later reset.
template <typename T>
T& rememberingDefault(T& target)
{
    ConstantDefaults& defaults = constantDefaults();
    if (defaults.known.insert(&target).second)
        defaults.restores.push_back([&target, value = target] { target = value; });
    return target;
}

/// What a game reset leaves in place.
void forgetConfiguration()
{
    // The saved economy setting is not touched here, so the next loadConfig can switch that mode
    // on again.
    Data::overrideQid = Data::basicDataUrl = Data::serverUrl = Data::qAppId = Data::fbAppId = Data::NOT_CONFIGURED;
    Data::debugMode = isDebuggingEconomy = false;
    Data::liveData.reset();
}

} // namespace

REGISTER_RESET(Data);
REGISTER_SHUTDOWN(forgetConfiguration);

// A failed read leaves the cache null, so the next call tries the resource again.
Shared<JSON> Data::configJSON()
{
    if (cachedConfig)
        return cachedConfig;

    const std::string path = getConfigFilePath();
    Breadcrumbs::leave(formatText("Loading configuration from '{0}'", path));
    const std::string text = Resources::read(path).value_or("");
    DataReaders::configurationOpening();
    if (text.empty())
        logError("config file failed to read: " + path);
    else
        cachedConfig = makeShared<JSON>(text);
    return cachedConfig;
}

// The name is saved per SKU and loses its ".txt": a saved "beta.txt" gives "Config/beta", and
// nothing saved gives "Config/config".
std::string Data::getConfigFilePath()
{
    const std::string name = Settings::getString("editorSelectedConfigFile" + enumName(builtSku), "config");
    return formatText("Config/{0}", replaceAll(name, ".txt", ""));
}

void Data::loadConfig()
{
    DataReaders::configurationOpening();
    const Shared<JSON> config = configJSON();
    if (!config) {
        logError("Can't find config.txt file!");
        return;
    }

    readRequired(basicDataUrl, "basic_data_url", "Missing Basic Data URL!");
    readRequired(serverUrl, "server_url", "Missing Server URL!");
    readRequired(qAppId, "Q_App_ID", "Missing Qorvex App ID!");
    readRequired(fbAppId, "FB_App_ID", "Missing FB App ID!");
    overrideQid = config->getString("overrideQid", NOT_CONFIGURED);
    IsSandbox = config->getBool("sandbox");
    debugMode = config->getBool("debug") || isDebugModeForced;
    showNonProductionReadyGames = config->getBool("show_non_production_games");
    // Must follow the assignment of debugMode, because enabling the economy mode sets debugMode to
    // true and that assignment would undo it. Either source is enough: a saved 1 keeps the mode on
    // when the configuration says false.
    setDebugEconomy(config->getBool("debugEconomy") || Settings::getInt(debugEconomyKey) == 1);

    if (debugMode)
        LoadingScreen::setStageLabel(serverUrl);
    DataReaders::configurationRead(config);
}

void Data::setQRuntime(Shared<JSON> data)
{
    qrtn = makeShared<QRuntime>(std::move(data));
}

void Data::setLiveData(Shared<JSON> data)
{
    liveData = makeShared<LiveData>(std::move(data));
}

void Data::setBasicData(Shared<JSON> data)
{
    // The readers rely on a running session clock, so it starts before they are called.
    GameTimer::startSession(data->getInt("current_time"));
    DataReaders::basicDataRead(data);
}

void Data::setLoginData(Shared<JSON> data)
{
    if (!data) {
        logError("Somehow got to setLoginData with it being null.");
        return;
    }
    DataReaders::loginDataRead(data);
}

// Level 0 and levels from the full range up need no draw: drawn stays 0, and 0 < 0 is off while 0
// < 10000 is on. In between, a level of 2500 is on for draws below 2500, about a quarter of them.
bool Data::getSampling(const std::string& description, int level)
{
    const bool needsDraw = level != 0 && level < AppSettings::SERVER_LOG_SAMPLE_RANGE;
    const int drawn = needsDraw ? Random::range(0, AppSettings::SERVER_LOG_SAMPLE_RANGE) : 0;
    const bool isOn = drawn < level;
    Breadcrumbs::leave(
        formatText("Data::getSampling - {0} level: {1} Instance: {2} Logging: {3}", description, level, drawn, isOn));
    return isOn;
}

// The right side is evaluated first but only reads the target, so rememberingDefault still sees
// the old value. When the key is missing, the target gets its own value back.
void Data::setConstant(float& target, const Shared<JSON>& jsonData, const std::string& jsonName)
{
    rememberingDefault(target) = jsonData->getFloat(constantKey(jsonName), target);
}

void Data::setConstant(int& target, const Shared<JSON>& jsonData, const std::string& jsonName)
{
    rememberingDefault(target) = jsonData->getInt(constantKey(jsonName), target);
}

void Data::setConstant(int64_t& target, const Shared<JSON>& jsonData, const std::string& jsonName)
{
    rememberingDefault(target) = jsonData->getLong(constantKey(jsonName), target);
}

void Data::setConstant(bool& target, const Shared<JSON>& jsonData, const std::string& jsonName)
{
    rememberingDefault(target) = jsonData->getBool(constantKey(jsonName), target);
}

// A missing key reads as -1. Only the three values named here are assigned, so an unknown number
// from the server leaves the target as it was.
void Data::setConstant(SpecialWinSurfacing& target, const Shared<JSON>& jsonData, const std::string& jsonName)
{
    using enum SpecialWinSurfacing;
    const auto value = static_cast<SpecialWinSurfacing>(jsonData->getInt(constantKey(jsonName), -1));
    if (value == PRE_REEL_STOP || value == POST_REEL_STOP || value == POST_NORMAL_OUTCOMES)
        rememberingDefault(target) = value;
}

void Data::setConstant(std::string& target, const Shared<JSON>& jsonData, const std::string& jsonName)
{
    rememberingDefault(target) = jsonData->getString(constantKey(jsonName), target);
}

void Data::setInit(std::string& target, const Shared<JSON>& jsonData, const std::string& jsonName)
{
    rememberingDefault(target) = jsonData->getString("init." + jsonName, target);
}

// In debug mode a development host still gets the log line unless the caller asks for the dialog;
// other devices get the dialog either way.
void Data::showIssue(const std::string& message, bool shouldShowDialogInEditor)
{
    if (debugMode && (shouldShowDialogInEditor || !Device::isDevelopmentHost()))
        DialogRequests::showGeneric(Dict::create(D::TITLE, "Data Problem", D::MESSAGE, message), true);
    else
        logError("Data Problem: " + message);
}

bool Data::debugEconomy()
{
    return isDebuggingEconomy;
}

void Data::setDebugEconomy(bool enabled)
{
    isDebuggingEconomy = enabled;
    if (enabled) {
        debugMode = true;
        // Written only on a change, so a start with the mode already saved does not save the
        // settings again.
        if (Settings::getInt(debugEconomyKey) != 1) {
            Settings::setInt(debugEconomyKey, 1);
            Settings::save();
        }
        logInfo("Data::debugEconomy - Economy debug mode is now enabled and persistent.");
    } else if (Settings::has(debugEconomyKey)) {
        // debugMode keeps its value here; only the economy flag and its saved key are cleared.
        Settings::remove(debugEconomyKey);
        Settings::save();
        logInfo("Data::debugEconomy - Economy debug mode is now disabled. You may need to restart the game to take "
                "effect.");
    }
}

// Clearing isGlobalDataSet lets the next session's global data in, since setGlobalData ignores a
// document while it is true.
void Data::resetStaticClassData()
{
    login.reset();
    cachedConfig.reset();
    qrtn.reset();
    isBasicDataSet = isGlobalDataSet = isPlayerDataSet = false;
    // The restores stay in the list after running: rememberingDefault does not note a known target
    // twice, and the next reset needs them again.
    for (const std::function<void()>& restore : constantDefaults().restores)
        restore();
}

} // namespace casino
