#pragma once

#include <string>

namespace sdk {

/// The game's own constants and device ids for tracking and login. Main thread only.
class QorvexConstantsGame {
public:
    static constexpr const char* IOS_AD_TRACK_CODE = "idfa={0}";
    static constexpr const char* ANDROID_AD_TRACK_CODE = "gps_adid={0}";
    static constexpr const char* KINDLE_AD_TRACK_CODE = "android_id={0}";

    /// The game fills these from its basic data.
    static inline std::string auth_qid;
    static inline std::string auth_user_id;
    static inline std::string auth_user_hash;

    /// The advertising id, or the system's id when the device has none.
    static std::string googlePlayAdID();
    static std::string deviceAdvertisingID() { return googlePlayAdID(); }

    /// The query part that tracking addresses end in.
    static std::string advertisingTrackSuffix();

    /// The system's id, or the SDK's own when the device has none.
    static std::string androidDeviceID();
};

} // namespace sdk
