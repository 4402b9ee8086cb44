#pragma once

#include <string>

namespace casino {

/// The developer panel's page of the advertising services.
class DevGUIMenuAdServices {
public:
    // TODO(devtools): show the page. Until then the log is only kept.
    static void w2eLog(const std::string& text) { log += text + "\n"; }
    static inline std::string log;
};

} // namespace casino
