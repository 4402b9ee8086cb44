#include "sdk/util/Result.h"

#include "platform/base/Format.h"
#include "sdk/util/Action.h"
#include "sdk/util/Exception.h"
#include "sdk/util/Teardown.h"

#include <atomic>

namespace sdk {

namespace {

std::atomic<bool> trackAllResults = false;

const Teardown teardown(Teardown::Stage::Globals, [] {
    trackAllResults = false;
    Result<>::AnyError.clear();
    Result<>::UncheckedError.clear();
});

} // namespace

Signal<const ResultEventArgs&> Result<>::AnyError;
Signal<const UncheckedErrorEventArgs&> Result<>::UncheckedError;

struct Result<>::State {
    ErrorInfoPtr errorInfo;
    std::atomic<bool> errorChecked = false;
    std::optional<StackTrace> createdAt;

    ~State()
    {
        if (!createdAt || errorChecked)
            return;

        // The result itself is gone, so the handlers get an untracked twin.
        Result twin;
        twin.state->errorInfo = errorInfo;
        runGuarded("An unchecked-error handler", [&] { UncheckedError.raise({twin, *createdAt}); });
    }
};

Result<>::Result()
    : state(std::make_shared<State>())
{
}

Result<>::Result(ErrorInfoPtr errorInfo)
    : Result()
{
    // A failure must stay one even when it was handed the missing error info of a success.
    if (!errorInfo)
        throw ArgumentNullException("errorInfo");

    state->errorInfo = std::move(errorInfo);
    if (trackAllResults)
        state->createdAt = StackTrace::capture(1);
    AnyError.raise({*this});
}

Result<> Result<>::Error(ErrorValue error, ErrorMessage message, ErrorInfoPtr innerError, ExceptionPtr exception)
{
    return Result(std::make_shared<sdk::ErrorInfo<>>(
        std::move(error), std::move(message), std::move(innerError), std::move(exception)));
}

bool Result<>::IsSuccessful() const
{
    PreventUncheckedError();
    return PeekSuccessful();
}

ErrorInfoPtr Result<>::ErrorInfo() const
{
    PreventUncheckedError();
    return state->errorInfo;
}

const ErrorInfoPtr& Result<>::peekErrorInfo() const
{
    return state->errorInfo;
}

bool Result<>::PeekSuccessful() const
{
    return !state->errorInfo;
}

bool Result<>::IsErrorChecked() const
{
    return state->errorChecked;
}

const Result<>& Result<>::ResetErrorCheck() const
{
    state->errorChecked = false;
    return *this;
}

void Result<>::PreventUncheckedError() const
{
    state->errorChecked = true;
}

std::string Result<>::ToString() const
{
    return PeekSuccessful() ? "Success" : platform::formatText("Error: {0}", state->errorInfo->ToString());
}

bool Result<>::TrackAllResults()
{
    return trackAllResults;
}

void Result<>::SetTrackAllResults(bool track)
{
    trackAllResults = track;
}

std::string UncheckedErrorEventArgs::ToString() const
{
    return platform::formatText(
        "[Result: {0}, Stack trace on creation: \n{1}]", Result.ToString(), StackTrace.ToString());
}

} // namespace sdk
