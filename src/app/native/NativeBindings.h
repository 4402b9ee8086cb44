#pragma once

#include "core/Prelude.h"

namespace casino {

/// Sharing through the device, and the way to its settings.
class NativeBindings {
public:
    /// Shares a PNG image of the app's own folder, with a text, by whichever app the player chooses.
    static void ShareContent(
        const std::string& subject, const std::string& body, const std::string& imagePath, const std::string& url);

    /// This platform has no link to its settings.
    static std::string GetSettingsURL() { return {}; }
    static void OpenSettings() {}
};

} // namespace casino
