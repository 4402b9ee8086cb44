#pragma once

#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/StackTrace.h"

namespace sdk {

/// The base of the SDK's exceptions: a message, the exception that caused it, and the stack on which it was made.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, ExceptionPtr innerException = {});

    const char* what() const noexcept override { return message.c_str(); }
    const std::string& Message() const { return message; }
    const ExceptionPtr& InnerException() const { return innerException; }
    std::string StackTrace() const { return stack.ToString(); }
    virtual std::string ToString() const;

private:
    std::string message;
    ExceptionPtr innerException;
    sdk::StackTrace stack;
};

/// An argument that the operation cannot take.
class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message, std::string paramName = {});

    std::string ParamName;
};

/// A required argument that was not given.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName);
};

/// An argument outside its range.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

/// An operation that the object's state does not allow.
class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

/// The use of an object after its Dispose.
class ObjectDisposedException : public InvalidOperationException {
public:
    ObjectDisposedException(std::string objectName, std::string message);

    std::string ObjectName;
};

/// An operation that the type never allows.
class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

/// A text that does not have the expected form.
class FormatException : public Exception {
public:
    using Exception::Exception;
};

/// A number that does not fit its type.
class OverflowException : public Exception {
public:
    using Exception::Exception;
};

/// A value that cannot be turned into the wanted type.
class InvalidCastException : public Exception {
public:
    using Exception::Exception;
};

} // namespace sdk
