#include "sdk/util/ExceptionPtr.h"

#include "sdk/util/Exception.h"
#include "sdk/util/TypeName.h"

namespace sdk {

struct ExceptionPtr::Stored {
    std::exception_ptr owner;
    const std::exception* exception;
};

ExceptionPtr::ExceptionPtr(std::exception_ptr thrown)
{
    if (!thrown)
        return;

    // Rethrowing does not copy, so the caught object is the one that `thrown` keeps alive.
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& exception) {
        stored = std::make_shared<Stored>(thrown, &exception);
    } catch (...) {
        *this = Exception("An exception of an unknown type was thrown.");
    }
}

ExceptionPtr ExceptionPtr::current()
{
    return ExceptionPtr(std::current_exception());
}

const std::exception* ExceptionPtr::get() const
{
    return stored ? stored->exception : nullptr;
}

std::string ExceptionPtr::Message() const
{
    return stored ? get()->what() : "";
}

ExceptionPtr ExceptionPtr::InnerException() const
{
    const auto* exception = as<Exception>();
    return exception ? exception->InnerException() : nullptr;
}

std::string ExceptionPtr::StackTrace() const
{
    const auto* exception = as<Exception>();
    return exception ? exception->StackTrace() : "";
}

std::string ExceptionPtr::typeName() const
{
    const std::exception* exception = get();
    return exception ? simpleTypeName(typeid(*exception)) : "";
}

std::string ExceptionPtr::fullTypeName() const
{
    const std::exception* exception = get();
    return exception ? sdk::fullTypeName(typeid(*exception)) : "";
}

std::string ExceptionPtr::ToString() const
{
    if (const auto* exception = as<Exception>())
        return exception->ToString();
    return stored ? fullTypeName() + ": " + Message() : "";
}

void ExceptionPtr::rethrow() const
{
    if (!stored)
        throw InvalidOperationException("There is no exception to throw.");
    std::rethrow_exception(stored->owner);
}

} // namespace sdk
