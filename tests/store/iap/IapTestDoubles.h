/*
 * Stands in for the remote log and answers each logging call with success at once, so nothing
 * leaves the process. Only entries passed singly to Log are kept, in sent; batches and performance
 * metrics are acknowledged and dropped. A test runs its code and then reads sent or messages().
 */
#pragma once

#include "sdk/logging/remote/ILogService.h"

#include <string>
#include <vector>

namespace iap {

/// Keeps what the library sends to the remote log.
class RecordingLogService : public sdk::remotelog::ILogService {
public:
    struct Sent {
        std::string level;
        sdk::StringMap entry;
    };

    void Dispose() override {}
    sdk::Task<sdk::Result<>> Log(const std::string& level, const sdk::StringMap& entry) override
    {
        sent.push_back({level, entry});
        return sdk::Tasks::FromResult(sdk::Result<>::Success());
    }
    sdk::Task<sdk::remotelog::LogBatchResult> Log(const std::vector<sdk::remotelog::LogEntry>& entries) override
    {
        // The whole batch is reported as accepted, but nothing is added to sent, so messages()
        // does not show entries logged this way.
        return sdk::remotelog::LogBatchResult::accepted(entries.size());
    }
    sdk::Task<sdk::Result<>> LogPerformance(const sdk::remotelog::MetricPtr&) override
    {
        return sdk::Tasks::FromResult(sdk::Result<>::Success());
    }
    sdk::Task<sdk::remotelog::LogBatchResult> LogPerformance(
        const std::vector<sdk::remotelog::MetricPtr>& metrics) override
    {
        return sdk::remotelog::LogBatchResult::accepted(metrics.size());
    }

    /// The "message" of each entry, or its "code" when it has none.
    std::vector<std::string> messages() const
    {
        std::vector<std::string> found;
        // Results keep the order of logging, so an index here fits the same index in sent.
        for (const Sent& one : sent)
            found.push_back(one.entry.valueOr("message", one.entry.valueOr("code")));
        return found;
    }

    std::vector<Sent> sent;
};

} // namespace iap
