#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sdk {

/// One telemetry record. It never changes, so threads may share it.
class ITrackCall {
public:
    virtual ~ITrackCall() = default;
    virtual const std::string& TrackType() const = 0;

    /// The call's JSON members, without braces.
    virtual const std::string& SerializeData() const = 0;
};

using TrackCallPtr = std::shared_ptr<const ITrackCall>;
using TrackCalls = std::vector<TrackCallPtr>;

} // namespace sdk
