#include "sdk/util/Exception.h"

#include "sdk/util/TypeName.h"

namespace sdk {

Exception::Exception(std::string message, ExceptionPtr innerException)
    : message(std::move(message))
    , innerException(std::move(innerException))
    , stack(sdk::StackTrace::capture(1))
{
}

std::string Exception::ToString() const
{
    std::string text = fullTypeName(typeid(*this)) + ": " + message;
    if (innerException)
        text += " ---> " + innerException.ToString() + "\n  --- End of the inner exception ---";
    return text + "\n" + StackTrace();
}

ArgumentException::ArgumentException(std::string message, std::string paramName)
    : Exception(std::move(message))
    , ParamName(std::move(paramName))
{
}

ArgumentNullException::ArgumentNullException(const std::string& paramName)
    : ArgumentException("The argument " + paramName + " must be given.", paramName)
{
}

ObjectDisposedException::ObjectDisposedException(std::string objectName, std::string message)
    : InvalidOperationException(std::move(message))
    , ObjectName(std::move(objectName))
{
}

} // namespace sdk
