#pragma once

#include "platform/base/DataNode.h"
#include "platform/device/DeviceBridge.h"

#include <optional>

namespace platform {

/// The help desk. Nobody sits behind it, so it keeps what it is told.
class SupportDesk {
public:
    struct User {
        std::string id;
        std::string name;
        std::string email;
    };

    enum class View { None, Questions, Inbox };

    static SupportDesk& current() { return DeviceBridge::service<SupportDesk>(); }

    void install(const std::string& apiKey, const std::string& domain, const std::string& appId, DataNode config);

    /// A Fault when the desk is set to fail.
    void logIn(User newUser);

    void logOut() { user.reset(); }
    void clearBreadcrumbs() { breadcrumbs.clear(); }
    void registerDeviceToken(std::string token) { deviceToken = std::move(token); }
    void addCampaignProperties(DataNode properties) { campaignProperties = std::move(properties); }
    void quit() { isInstalled = false; }

    /// Nobody answers here, so the desk's web pages stand in for its screens. A cancelled view opens nothing.
    void show(View view, DataNode config);
    void leaveBreadcrumb(std::string text);
    void handlePush(DataNode payload);

    ServiceOutcome outcome = ServiceOutcome::Succeed;
    bool isInstalled = false;
    bool hasCampaigns = true;
    int unreadCount = 0;
    std::optional<User> user;
    std::string deviceToken;
    List<std::string> breadcrumbs;
    View shownView = View::None;
    DataNode installConfig;
    DataNode viewConfig;
    DataNode campaignProperties;
    DataNode lastPush;
    std::string domain;

private:
    static constexpr int breadcrumbsKept = 100;
};

} // namespace platform
