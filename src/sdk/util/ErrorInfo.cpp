#include "sdk/util/ErrorInfo.h"

#include "platform/base/Format.h"

namespace sdk {

namespace {

std::string GetErrorMessage(
    const ErrorValue& error, const ErrorMessage& message, const ErrorInfoPtr& innerError, const ExceptionPtr& exception)
{
    if (message)
        return *message;
    if (error)
        return error.ToString();
    if (innerError)
        return innerError->Message;
    return exception.Message();
}

} // namespace

ErrorInfo<>::ErrorInfo(ErrorValue error, ErrorMessage message, ErrorInfoPtr innerError, ExceptionPtr exception)
    : Error(std::move(error))
    , Message(GetErrorMessage(Error, message, innerError, exception))
    , Exception(std::move(exception))
    , InnerError(std::move(innerError))
{
}

std::string ErrorInfo<>::ToString() const
{
    if (Exception) {
        return platform::formatText(
            "Error={0}, Message={1}, Exception Type={2}, Exception Message={3}, Stack Trace: {4}", Error.ToString(),
            Message, Exception.fullTypeName(), Exception.Message(), Exception.StackTrace());
    }
    const std::string inner = InnerError ? "  Inner Error: \n" + InnerError->ToString() : "";
    return platform::formatText("Error={0}, Message={1}.{2}", Error.ToString(), Message, inner);
}

} // namespace sdk
