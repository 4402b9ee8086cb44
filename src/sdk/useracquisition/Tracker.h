#pragma once

#include "sdk/useracquisition/TrackerBase.h"
#include "sdk/util/Snid.h"

#include <memory>
#include <optional>
#include <vector>

namespace sdk::useracquisition {

/// The log category of the library's front end.
class TrackerLog {};

/// The front end of the user-acquisition library: holds the options and fans every event out to its trackers.
/// Main thread only.
class Tracker {
public:
    static constexpr const char* BundleVersionKey = "UASDK_BundleVersion";

    static std::string CurrentVersion() { return PackageInfo::PackageVersion; }
    static bool IsInitialized() { return isInitialized; }
    static void setIsInitialized(bool value) { isInitialized = value; }
    static std::shared_ptr<InitializationOptions> initOptions() { return options; }
    static const std::vector<std::shared_ptr<TrackerBase>>& trackers() { return trackerList; }

    /// Copies the options and tracks through one attribution tracker.
    static bool Initialize(const InitializationOptions& options);
    /// Keeps the options as given, and tracks through the array's trackers.
    static bool Initialize(
        std::shared_ptr<InitializationOptions> options, const std::vector<std::shared_ptr<TrackerBase>>& trackerArray);
    static bool TearDown();

    static bool OnApplicationPaused();
    static bool OnApplicationResumed();
    static bool OnFTUECompleted();
    static bool OnLeveledUp(const std::string& level = {});
    static bool OnLeveledUp(int64_t level) { return OnLeveledUp(std::to_string(level)); }
    static bool OnTutorialCompleted(const std::string& tutorialIdentifier);
    static bool OnRegistration(Snid snid);
    static bool OnRegistration(RegistrationMethod registrationMethod);
    static bool OnRegistration(const std::string& snid);
    static bool OnGameUpdated();
    static bool TrackPurchase(
        const std::string& currencyCode, double revenue, const TransactionInfo* transactionInfo = nullptr);
    static bool TrackCustomEvent(const std::string& eventName, const std::string& currencyCode, double revenue,
        const TransactionInfo* transactionInfo = nullptr, const TrackerParameters* parameters = nullptr);
    static bool TrackCustomEvent(const std::string& eventName, const TrackerParameters* parameters)
    {
        return TrackCustomEvent(eventName, {}, 0, nullptr, parameters);
    }
    static bool HasEventDefinition(const std::string& eventName);

    static bool IsValidQID(const std::string& qid);

    /// Forgets the trackers too, for a new engine in the same process.
    static void resetStaticClassData();

private:
    static bool start(const std::shared_ptr<InitializationOptions>& options,
        std::vector<std::shared_ptr<TrackerBase>> trackerArray, bool logsSuccessAsInfo);
    static void CheckGameUpdated();
    static bool TrackInternalEvent(const std::string& eventName, const std::string& currencyCode, double revenue,
        const TransactionInfo* transactionInfo, const TrackerParameters* parameters);
    static bool TrackInternalEvent(TrackerEvent trackerEvent, const TrackerParameters* parameters = nullptr);
    static bool sendReport(bool isSent, const char* successLine, const char* failureLine);
    static std::optional<Snid> ConvertToSnid(const std::string& snId);
    static std::optional<RegistrationMethod> ConvertToRegistrationMethod(const std::string& snId);

    static inline bool isInitialized = false;
    static inline bool hasTrackerList = false;
    static inline std::shared_ptr<InitializationOptions> options;
    static inline std::vector<std::shared_ptr<TrackerBase>> trackerList;
};

/// The analytics service's hook into the library. It binds nothing.
class UserAcquisitionBridge {
public:
    template <typename Hooks>
    static void Bind(const Hooks&)
    {
    }
};

namespace ExternalFacades {
/// A facade that the library declares for associations; nothing implements it.
class TrackServiceBase {
public:
    virtual ~TrackServiceBase() = default;
    virtual void LogAssociate(const std::string& key, const std::string& value, const std::string& kingdom,
        const std::string& phylum, const std::string& clazz, const std::string& family, const std::string& genus) = 0;
};
} // namespace ExternalFacades

} // namespace sdk::useracquisition
