/*
 * Queues a report carrying one app id and asks at once for pending actions to be processed.
 */
#include "server/actions/AppAction.h"

namespace casino {

namespace {
constexpr const char* APP_INSTALLED = "app_installed";
}

void AppAction::appInstalled(const std::string& appId)
{
    // The id is set on the new action before the next line can cause it to be serialized.
    makeShared<AppAction>(ActionPriority::HIGH, APP_INSTALLED)->appId = appId;
    processPendingActions(true);
}

void AppAction::appendSpecificJSON(std::string& builder) const
{
    static const PropertyTable propertiesLookup = {{APP_INSTALLED, {"app_id"}}};
    appendListedProperties(builder, propertiesLookup, {{"app_id", appId}});
}

} // namespace casino
