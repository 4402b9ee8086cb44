/*
 * Builds the results that the log services share: a batch accepted in full, a batch with an
 * outcome for each item, or a batch that failed as a whole.
 */
#include "sdk/logging/remote/ILogService.h"

#include "sdk/json/CollectionsUtil.h"

namespace sdk::remotelog {

std::string LogEntry::ToString() const
{
    return Level + " " + CollectionsUtil::GetContentsAsString(Entry);
}

LogBatchResult::LogBatchResult(std::vector<Result<>> entryResults)
    : EntryResults(std::move(entryResults))
{
}

// EntryResults stays empty here, so check the batch itself before reading outcomes by position.
LogBatchResult::LogBatchResult(std::string message, ErrorInfoPtr innerError, ExceptionPtr exception)
    : Result(Error(nullptr, std::move(message), std::move(innerError), std::move(exception)))
{
}

Task<LogBatchResult> LogBatchResult::accepted(size_t itemCount)
{
    std::vector<Result<>> successes;
    while (successes.size() < itemCount)
        successes.push_back(Success());
    return Tasks::FromResult(LogBatchResult(std::move(successes)));
}

void Extensions::IgnoreErrors(const Task<LogBatchResult>& task)
{
    if (!task)
        return;
    task.Callback([](const Task<LogBatchResult>& completed) {
        // Result() is read only after the status check, and items are marked only when the batch
        // itself succeeded.
        if (completed.Status() != TaskStatus::RanToCompletion || !completed.Result().IsSuccessful())
            return;
        for (const Result<>& result : completed.Result().EntryResults)
            result.PreventUncheckedError();
    });
}

} // namespace sdk::remotelog
