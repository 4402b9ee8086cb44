#pragma once

#include "sdk/services/IServiceClient.h"

namespace sdk {

enum class MapQidsError { Unknown = -1, InternalError = -2, InvalidSnuids = -3 };
ENUM_NAMES(MapQidsError, Unknown, InternalError, InvalidSnuids);

/// The qids of those users that have one.
struct MapQidsResult : Result<MapQidsError> {
    using Map = platform::OrderedMap<Snuid, Qid>;

    explicit MapQidsResult(Map qidMappings)
        : QidMappings(std::move(qidMappings))
    {
    }
    explicit MapQidsResult(TypedErrorInfo errorInfo)
        : Result(std::move(errorInfo))
    {
    }

    Map QidMappings;
};

/// Turns the user ids of a social network into qids.
class IQidsService {
public:
    virtual ~IQidsService() = default;
    virtual Task<MapQidsResult> MapSnuidsToQids(Snid fromNetwork, const std::vector<Snuid>& snuids) = 0;
};

/// The back end's qids service.
class QidsService : public IQidsService {
public:
    explicit QidsService(std::shared_ptr<IServiceClient> serviceClient)
        : serviceClient(std::move(serviceClient))
    {
    }

    Task<MapQidsResult> MapSnuidsToQids(Snid fromNetwork, const std::vector<Snuid>& snuids) override;

private:
    std::shared_ptr<IServiceClient> serviceClient;
};

} // namespace sdk
