#pragma once

#include "core/Prelude.h"

namespace casino {

/// Fetches the basic data: the small document that tells where everything else is.
class LoadBasicData {
public:
    static constexpr const char* RESPONSE_KEY = "LoadBasicData";

    static Routine getBasicGameData();
    /// The device's advertising id, or an empty text when the player has switched it off.
    static std::string usableAdvertisingId();
};

} // namespace casino
