#pragma once

#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"

#include <string>

namespace platform {

/// Something that the app asks another app of the device to do.
struct AppRequest {
    enum class Action { View, Send, GoHome };

    Action action = Action::View;
    std::string address = {};
    std::string contentType = {};
    OrderedMap<std::string, std::string> extras = {};
    /// With a title, the user first chooses which app does it.
    std::string chooserTitle = {};
};

struct Contact {
    std::string name;
    std::string number;
};

/// The other apps of a phone. A desktop has none of them, so requests are recorded, and tests fill in the rest. The
/// device's store stands in for the phone's: a store page of an app that it lists asks on the store's sheet whether
/// to install that app, and the device keeps what it installed.
struct OtherApps {
    static OtherApps& current();

    /// Offers to install the app whose store page this is, when content/device/store_apps.json lists it; the query
    /// of the address does not count. Whether it was such a page.
    static bool installFromStorePage(const std::string& address);

    List<AppRequest> requests;
    /// By package name: whether the app is enabled.
    OrderedMap<std::string, bool> installed;
    List<Contact> contacts;
};

} // namespace platform
