#pragma once

#include "sdk/json/JsonValue.h"

namespace sdk::remotelog {

/// A named record that the log service posts to the metric endpoints.
class IPerformanceMetric {
public:
    virtual ~IPerformanceMetric() = default;
    virtual std::string Metric() const = 0;
    virtual JsonObject ToJson() const = 0;

    std::string ToString() const { return Metric(); }
};

using MetricPtr = std::shared_ptr<const IPerformanceMetric>;

} // namespace sdk::remotelog
