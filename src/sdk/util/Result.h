#pragma once

#include "sdk/util/ErrorInfo.h"
#include "sdk/util/Signal.h"
#include "sdk/util/StackTrace.h"

namespace sdk {

/// The outcome of an operation: `Result<>`, `Result<TError>` or `Result<TSuccess, TError>`, each derived from the one
/// before. Results are passed by value; copies share their identity and their error-checked flag.
template <typename... Types>
class Result;

struct ResultEventArgs;
struct UncheckedErrorEventArgs;

template <>
class Result<> {
public:
    static Result Success() { return {}; }
    static Result Error(ErrorInfoPtr errorInfo) { return Result(std::move(errorInfo)); }
    static Result Error(
        ErrorValue error, ErrorMessage message = {}, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {});

    /// These two mark the error as checked. The error info is null for a success.
    bool IsSuccessful() const;
    ErrorInfoPtr ErrorInfo() const;

    bool PeekSuccessful() const;
    bool IsErrorChecked() const;
    const Result& ResetErrorCheck() const;
    void PreventUncheckedError() const;
    void DiscardErrors() const { PreventUncheckedError(); }

    std::string ToString() const;
    bool operator==(const Result&) const = default;

    /// Raised for every failure as it is made, on the thread that makes it.
    static Signal<const ResultEventArgs&> AnyError;

    /// Raised when the last copy of a failure goes away unchecked, for failures made while TrackAllResults is on.
    static Signal<const UncheckedErrorEventArgs&> UncheckedError;
    static bool TrackAllResults();
    static void SetTrackAllResults(bool track);

    /// Always empty: keeping results in a list would stop the unchecked ones from ever being announced.
    static std::vector<Result> DrainTrackedResults() { return {}; }

protected:
    Result();
    explicit Result(ErrorInfoPtr errorInfo);

    /// The error info without marking it, for text forms.
    const ErrorInfoPtr& peekErrorInfo() const;

private:
    struct State;
    std::shared_ptr<State> state;
};

template <typename TError>
class Result<TError> : public Result<> {
public:
    using TypedErrorInfo = std::shared_ptr<const sdk::ErrorInfo<TError>>;

    static Result Success() { return {}; }
    static Result Error(TypedErrorInfo errorInfo) { return Result(std::move(errorInfo)); }
    static Result Error(
        TError error, ErrorMessage message = {}, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {})
    {
        return Result(std::move(error), std::move(message), std::move(innerError), std::move(exception));
    }

    TypedErrorInfo ErrorInfo() const
    {
        return std::static_pointer_cast<const sdk::ErrorInfo<TError>>(Result<>::ErrorInfo());
    }

    const Result& ResetErrorCheck() const { return static_cast<const Result&>(Result<>::ResetErrorCheck()); }

protected:
    Result() = default;

    explicit Result(TypedErrorInfo errorInfo)
        : Result<>(std::move(errorInfo))
    {
    }

    Result(TError error, ErrorMessage message, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {})
        : Result<>(std::make_shared<sdk::ErrorInfo<TError>>(
              std::move(error), std::move(message), std::move(innerError), std::move(exception)))
    {
    }
};

template <typename TSuccess, typename TError>
class Result<TSuccess, TError> : public Result<TError> {
public:
    using typename Result<TError>::TypedErrorInfo;

    static Result Success(TSuccess value) { return Result(std::move(value)); }
    static Result Error(TypedErrorInfo errorInfo) { return Result(std::move(errorInfo)); }
    static Result Error(
        TError error, ErrorMessage message = {}, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {})
    {
        return Error(std::make_shared<const sdk::ErrorInfo<TError>>(
            std::move(error), std::move(message), std::move(innerError), std::move(exception)));
    }

    const TSuccess& SuccessValue() const { return value; }
    TSuccess GetValueOrDefaultOnError() const { return this->IsSuccessful() ? value : TSuccess(); }
    const Result& ResetErrorCheck() const { return static_cast<const Result&>(Result<>::ResetErrorCheck()); }
    std::string ToString() const { return this->PeekSuccessful() ? "Success: " + toText(value) : Result<>::ToString(); }

protected:
    explicit Result(TSuccess value)
        : value(std::move(value))
    {
    }

    explicit Result(TypedErrorInfo errorInfo)
        : Result<TError>(std::move(errorInfo))
    {
    }

private:
    TSuccess value{};
};

struct ResultEventArgs {
    sdk::Result<> Result;
};

struct UncheckedErrorEventArgs {
    sdk::Result<> Result;
    sdk::StackTrace StackTrace;

    std::string ToString() const;
};

namespace ResultHelper {

/// Passes a result on while declaring that nobody will look at its error.
template <std::derived_from<Result<>> T>
T DropErrors(T result)
{
    result.PreventUncheckedError();
    return result;
}

} // namespace ResultHelper

} // namespace sdk
