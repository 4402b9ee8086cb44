#pragma once

#include "platform/base/EnumNames.h"

namespace sdk {

/// The kind of device, as the service back end numbers them.
enum class ClientId {
    Unknown = -1,
    Web = 1,
    iPhone = 2,
    AndroidPhone = 3,
    AndroidTablet = 13,
    Kindle = 24,
    iPad = 25,
    WP8 = 26,
    Metro = 27,
    WSADesktop = 266,
    PC = 273,
    MAC = 274,
};
ENUM_NAMES(ClientId, Unknown, Web, iPhone, AndroidPhone, AndroidTablet, Kindle, iPad, WP8, Metro, WSADesktop, PC, MAC);

} // namespace sdk
