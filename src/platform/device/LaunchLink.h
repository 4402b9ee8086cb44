#pragma once

#include <string>

namespace platform {

/// The link by which the app was last started or brought to the front.
class LaunchLink {
public:
    /// At first the engine's `launchUrl`; empty when there is none.
    static std::string current();
    static void set(std::string url);
    static void forget() { set({}); }
};

} // namespace platform
