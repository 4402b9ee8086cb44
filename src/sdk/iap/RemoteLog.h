#pragma once

#include "sdk/json/JsonValue.h"

#include <memory>

namespace sdk {
class ITrackService;
struct Taxonomy;
namespace remotelog {
class ILogService;
}
} // namespace sdk

namespace iap {

/// Sends a diagnostic to the SDK's remote log and forgets it: a broken log must never break a purchase.
void sendRemoteLog(const std::shared_ptr<sdk::remotelog::ILogService>& logService, const std::string& level,
    const sdk::StringMap& entry);

/// Counts one step of the library under "inAppPurchase", also forgetting the outcome.
void countPurchaseStep(const std::shared_ptr<sdk::ITrackService>& trackService, const sdk::Taxonomy& taxonomy,
    const std::optional<std::string>& attribute = {});

} // namespace iap
