#pragma once

#include <string>

namespace casino {

/// What texts say about the player's device.
class CommonDeviceInfo {
public:
    static std::string deviceName();
};

} // namespace casino
