#pragma once

#include "platform/base/Handles.h"
#include "platform/device/Attribution.h"
#include "sdk/useracquisition/TrackerBase.h"
#include "sdk/util/Signal.h"

namespace platform {
class SceneObject;
}

namespace sdk::useracquisition {

using AdjustEventSuccessful = std::function<void(const platform::Attribution::Report&)>;
using AdjustEventUnsuccessful = std::function<void(const platform::Attribution::Report&)>;
using AdjustAttributionChanged = std::function<void(const platform::Attribution::Source&)>;

/// The tracker that hands every event to the device's install-attribution service.
class AdjustTracker : public TrackerBase {
public:
    static constexpr const char* AdjustObjectName = "Adjust";

    explicit AdjustTracker(const InitializationOptions::AdjustOptions* options);

    bool IsEnabled() const override { return initialized && initOptions && initOptions->Adjust; }
    void OnApplicationPaused() override {}
    void OnApplicationResumed() override {}
    bool TrackEvent(const std::string& eventName, const std::string& currencyCode, double revenue,
        const TransactionInfo* transactionInfo, const TrackerParameters* parameters) override;
    bool TearDown() override;
    /// Without attribution options no event has a token, so none is defined.
    bool HasCustomEventDefinition(const std::string& eventName) const override
    {
        return options && options->HasEventDefinition(eventName);
    }

    /// An install and daily-active-user event; it needs the options' bundle version.
    void TrackInstallDau();

    /// What the service reports back, for whoever listens. Shared by every tracker.
    static inline Signal<const platform::Attribution::Report&> OnEventSuccess;
    static inline Signal<const platform::Attribution::Report&> OnEventFailure;
    static inline Signal<const platform::Attribution::Source&> OnAttributionChange;

protected:
    bool InitializeInternal() override;

private:
    bool CheckForRequiredEventTokens() const;
    static void HandleEventSuccess(const platform::Attribution::Report& record);
    static void HandleEventFailure(const platform::Attribution::Report& record);
    static void HandleAttributionChange(const platform::Attribution::Source& record);

    std::shared_ptr<InitializationOptions::AdjustOptions> options;
    platform::Ref<platform::SceneObject> adjustObject;
};

} // namespace sdk::useracquisition
