#pragma once

#include "sdk/useracquisition/InitializationOptions.h"

#include <memory>
#include <utility>
#include <vector>

namespace sdk::useracquisition {

using TrackerParameters = std::vector<std::pair<std::string, std::string>>;

/// One tracker of the library, speaking to one outside service.
class TrackerBase {
public:
    virtual ~TrackerBase() = default;

    virtual bool IsEnabled() const { return initialized; }
    virtual void OnApplicationPaused() = 0;
    virtual void OnApplicationResumed() = 0;
    virtual bool TrackEvent(const std::string& eventName, const std::string& currencyCode, double revenue,
        const TransactionInfo* transactionInfo, const TrackerParameters* parameters) = 0;
    virtual bool TearDown();
    virtual bool HasCustomEventDefinition(const std::string& eventName) const { return true; }

    bool Initialize(std::shared_ptr<InitializationOptions> options)
    {
        initOptions = std::move(options);
        return InitializeInternal();
    }

protected:
    virtual bool InitializeInternal() = 0;

    bool initialized = false;
    std::shared_ptr<InitializationOptions> initOptions;
};

inline bool TrackerBase::TearDown()
{
    if (!IsEnabled())
        return false;
    initialized = false;
    return true;
}

} // namespace sdk::useracquisition
