#pragma once

#include "platform/base/EnumNames.h"

namespace sdk::useracquisition {

/// The predefined events. A tracker receives one by its member name, and its tokens are keyed by that name.
enum class TrackerEvent {
    AppOpen = 1,
    Registration = 2,
    FTUEComplete = 3,
    GameUpdated = 4,
    Purchase = 5,
    PurchaseFailed = 6,
    PurchaseUnknown = 7,
    PurchaseNotVerified = 8,
    AdjustDeviceTracking = 9,
    TutorialComplete = -1000,
    LeveledUp = -999,
};
ENUM_NAMES(TrackerEvent, AppOpen, Registration, FTUEComplete, GameUpdated, Purchase, PurchaseFailed, PurchaseUnknown,
    PurchaseNotVerified, AdjustDeviceTracking, TutorialComplete, LeveledUp);

enum class TrackerLogLevel { Verbose = 1, Debug = 2, Info = 3, Warning = 4, Error = 5, Assert = 6 };
ENUM_NAMES(TrackerLogLevel, Verbose, Debug, Info, Warning, Error, Assert);

enum class TrackerEnvironment { Sandbox = 0, Production = 1 };
ENUM_NAMES(TrackerEnvironment, Sandbox, Production);

/// How a player registered. Where two names share a value, the first listed is the one reported.
enum class RegistrationMethod {
    Facebook = 1,
    Twitter = 13,
    Qorvex = 18,
    Email = 19,
    GooglePlay = 21,
    Anonymous = 24,
    WindowsPhone = 33,
    AppleGameCenter = 36,
    Steam = 37,
    AmazonGameCircle = 38,
    QorvexCircle = 104,
    Google = GooglePlay,
    GameCenter = AppleGameCenter,
};
ENUM_NAMES(RegistrationMethod, Facebook, Twitter, Qorvex, Email, GooglePlay, Anonymous, WindowsPhone, AppleGameCenter,
    Steam, AmazonGameCircle, QorvexCircle, Google, GameCenter);

/// The parameter keys that the library sends.
namespace TrackerParameterKeys {
inline constexpr const char* SDKVersion = "UASDKVersion";
inline constexpr const char* RegistrationMethod = "registrar";
inline constexpr const char* AdjustDeviceTrackingEventName = "adjust_device_tracking";
inline constexpr const char* NewLevel = "newLevel";
inline constexpr const char* TutorialIdentifier = "tutorialIdentifier";
inline constexpr const char* QID = "QID";
inline constexpr const char* GameID = "game_id";
inline constexpr const char* EventName = "event_name";
inline constexpr const char* AndroidID = "android_id";
inline constexpr const char* OsName = "os_name";
inline constexpr const char* TransactionId = "transaction_id";
inline constexpr const char* ReceiptData = "receipt_data";
inline constexpr const char* ReceiptSignature = "receipt_signature";
} // namespace TrackerParameterKeys

namespace PackageInfo {
inline constexpr const char* PackageName = "Qorvex.Metrics.UserAcquisition";
inline constexpr const char* PackageVersion = "2.5.6";
} // namespace PackageInfo

} // namespace sdk::useracquisition
