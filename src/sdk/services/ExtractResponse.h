#pragma once

#include "sdk/logging/Logger.h"
#include "sdk/services/ServiceClientResult.h"

namespace sdk {

/// The log category of the mapping of replies.
class ServiceUtilsLog {};

/// A service's known errors. A key is a piece of "category|message", and the first that occurs wins.
template <typename E>
using ErrorTable = platform::OrderedMap<std::string, E>;

} // namespace sdk

/// Turns the service client's result into a service's own.
namespace sdk::ServiceUtils {

inline constexpr const char* unexpectedResponse = "Unexpected response.";

/// The error that a failed call's headers name, or else its transport error.
template <typename E, typename T>
std::shared_ptr<const ErrorInfo<E>> classifyFailure(
    const ServiceClientResult<T>& content, const ErrorTable<E>& errors, E unknownError, E internalError)
{
    using UtilsLog = Log<ServiceUtilsLog>;
    UtilsLog::Trace("content is not successful for some reason.");
    if (!content.Response) {
        UtilsLog::Error("Null response");
        return std::make_shared<ErrorInfo<E>>(internalError, "No response.", content.ErrorInfo());
    }

    const ErrorMessage message = content.Response->GetHeader("ERROR-MESSAGE");
    const std::string key = content.Response->GetHeader("ERROR-CATEGORY").value_or("") + "|" + message.value_or("");
    for (const auto& [fragment, kind] : errors) {
        if (key.find(fragment) != std::string::npos) {
            UtilsLog::Error("error {0} contains error.", key);
            return std::make_shared<ErrorInfo<E>>(kind, message);
        }
    }

    if (key == "|") {
        UtilsLog::Error("Some other transport error occurred.  Forward along original error.");
        return std::make_shared<ErrorInfo<E>>(internalError, content.ErrorInfo()->Message, content.ErrorInfo());
    }
    UtilsLog::Error("Service reported some kind of error, but we don't know what it is.  Report as unknown error.");
    return std::make_shared<ErrorInfo<E>>(unknownError, message);
}

/// `successResult` takes the reply's value and may throw; `errorResult` takes an error info of kind E.
template <typename E, typename T, typename Success, typename Failure>
auto ExtractResponse(const ServiceClientResult<T>& content, const ErrorTable<E>& errors, E unknownError,
    E internalError, Success successResult, Failure errorResult) -> std::invoke_result_t<Success&, const T&>
{
    if (!content.IsSuccessful())
        return errorResult(classifyFailure(content, errors, unknownError, internalError));
    try {
        Log<ServiceUtilsLog>::Trace("Returning successResult object");
        return successResult(*content.ResponseValue);
    } catch (const std::exception&) {
        const ExceptionPtr exception = ExceptionPtr::current();
        Log<ServiceUtilsLog>::Error(exception, "Could not create successResult object.");
        return errorResult(std::make_shared<const ErrorInfo<E>>(unknownError, unexpectedResponse, nullptr, exception));
    }
}

/// For services without a table. `errorResult` takes an ErrorInfoPtr and, if it likes, whether to retry.
template <typename T, typename Success, typename Failure>
auto ExtractResponse(const ServiceClientResult<T>& content, Success successResult, Failure errorResult)
    -> std::invoke_result_t<Success&, const T&>
{
    const auto fail = [&](ErrorInfoPtr error, bool isRetryable) {
        if constexpr (std::is_invocable_v<Failure&, ErrorInfoPtr, bool>)
            return errorResult(std::move(error), isRetryable);
        else
            return errorResult(std::move(error));
    };
    if (!content.IsSuccessful())
        return fail(content.ErrorInfo(), content.IsRetryable);
    try {
        return successResult(*content.ResponseValue);
    } catch (const std::exception&) {
        return fail(
            std::make_shared<ErrorInfo<>>(nullptr, unexpectedResponse, nullptr, ExceptionPtr::current()), false);
    }
}

/// The result R of a failed call, be R a plain Result or a class derived from one.
template <typename R, typename Info>
R failedResult(const Info& errorInfo)
{
    if constexpr (std::is_constructible_v<R, const Info&>)
        return R(errorInfo);
    else
        return R::Error(errorInfo);
}

/// The usual continuation of a JSON call: ExtractResponse with the kind's Unknown and InternalError.
template <typename E, typename Success>
auto extracting(const ErrorTable<E>& errors, Success successResult)
{
    using R = std::invoke_result_t<Success&, const JsonObject&>;
    return [errors, successResult](const JsonReply& reply) {
        return ExtractResponse(reply, errors, E::Unknown, E::InternalError, successResult,
            failedResult<R, std::shared_ptr<const ErrorInfo<E>>>);
    };
}

/// The same for a call without a table.
template <typename Success>
auto extracting(Success successResult)
{
    using R = std::invoke_result_t<Success&, const JsonObject&>;
    return [successResult](
               const JsonReply& reply) { return ExtractResponse(reply, successResult, failedResult<R, ErrorInfoPtr>); };
}

} // namespace sdk::ServiceUtils
