#pragma once

#include "platform/base/Handles.h"
#include "sdk/util/ClientId.h"

#include <string>

namespace sdk {

/// The SDK's settings.
class QorvexConstants {
public:
    // TODO(sdk services): the other settings. Until then these members answer as an inactive feature would.
    static sdk::ClientId ClientId() { return sdk::ClientId::AndroidPhone; }
    static inline std::string GameSkuVersion;
    static inline std::string UserkeyLabel;
    static inline std::string BundleId;
    static inline std::string FbGraphVersion;
    static inline int truvoIOSClientId = 0;
    static inline int truvoAndroidClientId = 0;
    static inline int truvoKindleClientId = 0;
};

} // namespace sdk
