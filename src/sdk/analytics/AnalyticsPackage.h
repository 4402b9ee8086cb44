#pragma once

#include "sdk/analytics/AnalyticsService.h"

namespace sdk::analytics {

/// How the app holds the analytics core.
class AnalyticsPackageBase {
public:
    virtual ~AnalyticsPackageBase() = default;
    virtual std::shared_ptr<AnalyticsServiceBase> AnalyticsService() const = 0;
    virtual std::shared_ptr<AnalyticsHooksBase> AnalyticsHooks() const = 0;
    virtual std::shared_ptr<AnalyticsSamplerBase> AnalyticsSampler() const = 0;
};

/// Builds one service, and keeps its hooks and sampler as they are at that moment. Building it does not start it.
class AnalyticsPackage : public AnalyticsPackageBase {
public:
    AnalyticsPackage(AnalyticsSettings settings, std::shared_ptr<facades::TrackServiceBase> trackService,
        std::shared_ptr<IPreferences> preferences)
        : analyticsService(std::make_shared<analytics::AnalyticsService>(
              std::move(settings), std::move(trackService), std::move(preferences)))
        , analyticsHooks(analyticsService->AnalyticsHooks())
        , analyticsSampler(analyticsService->AnalyticsSampler())
    {
    }

    std::shared_ptr<AnalyticsServiceBase> AnalyticsService() const override { return analyticsService; }
    std::shared_ptr<AnalyticsHooksBase> AnalyticsHooks() const override { return analyticsHooks; }
    std::shared_ptr<AnalyticsSamplerBase> AnalyticsSampler() const override { return analyticsSampler; }

    /// The service as what it is, for its owner's settings such as the log facade.
    const std::shared_ptr<analytics::AnalyticsService>& Service() const { return analyticsService; }

private:
    std::shared_ptr<analytics::AnalyticsService> analyticsService;
    std::shared_ptr<analytics::AnalyticsHooks> analyticsHooks;
    std::shared_ptr<analytics::AnalyticsSampler> analyticsSampler;
};

} // namespace sdk::analytics
