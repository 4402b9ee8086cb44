#pragma once

#include "platform/base/DateTime.h"
#include "sdk/services/Qid.h"
#include "sdk/tasks/Task.h"
#include "sdk/tracking/Taxonomy.h"
#include "sdk/util/Result.h"
#include "sdk/util/Snid.h"

namespace sdk {

/// Takes the app's tracking calls.
// TODO(tracking): the other calls are missing, and these go nowhere.
class ITrackService {
public:
    virtual ~ITrackService() = default;

    virtual Task<Result<>> LogAssociate(const std::string& attribute, const std::string& value1,
        const std::optional<Taxonomy>& taxonomy, std::optional<int64_t> value2, std::optional<int64_t> value3,
        const std::optional<std::string>& value4)
    {
        return Tasks::FromResult(Result<>::Success());
    }

    virtual Task<Result<>> LogInstall(const std::string& channel, const std::optional<std::string>& sendKey,
        const std::optional<Taxonomy>& taxonomy, std::optional<int> externalSendId)
    {
        return Tasks::FromResult(Result<>::Success());
    }

    virtual Task<Result<>> LogVisit(std::optional<bool> isActive, const std::optional<Taxonomy>& taxonomy,
        const std::string& channel, const std::optional<Qid>& fromQid, std::optional<Snid> fromSnid,
        std::optional<platform::DateTime> fromTs, std::optional<int> externalSendId)
    {
        return Tasks::FromResult(Result<>::Success());
    }
};

} // namespace sdk
