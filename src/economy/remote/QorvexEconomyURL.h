#pragma once

#include "platform/base/Strings.h"

#include <string>

namespace economy {

/// Writes text so that it can travel inside an address or a form value.
class QorvexEconomyURL {
public:
    /// Percent-escapes everything but letters, digits and "-_.~".
    static std::string Encode(std::string_view text) { return platform::escapeUrl(text); }
};

} // namespace economy
