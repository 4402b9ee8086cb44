/*
 * Compares the apps on the device with those remembered from the last run and counts the
 * differences. logAppsInstalled walks a checklist from the resources, asks isBundleIdInstalled
 * about its ids, and stores the updated memory in the settings.
 */
#include "services/AppsManager.h"

#include "core/json/JSON.h"
#include "platform/device/OtherApps.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"

namespace casino {

bool AppsManager::isBundleIdInstalled(const std::string& appBundleID)
{
    // A failing lookup counts as not installed, so callers need not handle exceptions.
    try {
        // A disabled app has no launcher entry.
        return OtherApps::current().installed.valueOr(appBundleID, false);
    } catch (const std::exception&) {
        return false;
    }
}

void AppsManager::logAppsInstalled()
{
    if (!ExperimentWrapper::InstalledApps::isInExperiment())
        return;
    const std::optional<std::string> checklistText = Resources::read("AppsChecker/AppInstalledChecklist");
    if (!checklistText) {
        logWarning("AppInstalledChecklist does not exist");
        return;
    }
    const Shared<JSON> checklist = JSON::parse(*checklistText);
    // The stored text is a single JSON member without outer braces, as written at the end of this
    // method, so they are added before parsing.
    const Shared<JSON> stored = JSON::parse("{" + Settings::getString(storedListKey) + "}");
    OrderedMap<std::string, std::string> remembered =
        stored ? stored->getStringStringDict("otherAppsInstalledList") : OrderedMap<std::string, std::string>();

    for (const Shared<JSON>& entry : checklist->getJsonArray("google_app_check_list")) {
        if (!entry)
            continue;
        const std::string statName = entry->getString("stat_name");
        std::optional<std::string> foundId;
        // An entry can list several ids for one app, and the first one found is enough.
        for (const std::string& id : entry->getStringArray("check_scheme")) {
            if (isBundleIdInstalled(id)) {
                foundId = id;
                break;
            }
        }
        // Two equal states count nothing. An app that is found on two runs in a row is logged as
        // installed on the first alone.
        const bool isRemembered = remembered.contains(statName);
        if (isRemembered && !foundId) {
            StatsManager::Instance()->LogCount("game_stats", "app_uninstalled", statName, "", "", "", 1);
            remembered.remove(statName);
        } else if (!isRemembered && foundId) {
            StatsManager::Instance()->LogCount("game_stats", "app_installed", statName, "", "", "", 1);
            remembered.set(statName, *foundId);
        }
    }
    Settings::setString(storedListKey, JSON::createJsonString("otherAppsInstalledList", remembered));
}

} // namespace casino
