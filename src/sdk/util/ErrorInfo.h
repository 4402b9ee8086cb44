#pragma once

#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/TextForm.h"

#include <any>
#include <optional>

namespace sdk {

template <typename TError = void>
class ErrorInfo;

using ErrorInfoPtr = std::shared_ptr<const ErrorInfo<>>;

/// A failure's message. None lets the error supply one; an empty text counts as given.
using ErrorMessage = std::optional<std::string>;

/// An error value of any type, or none, together with its text form.
class ErrorValue {
public:
    ErrorValue() = default;
    ErrorValue(std::nullptr_t) {}

    template <typename T>
        requires(!std::same_as<T, ErrorValue> && !std::convertible_to<T, ErrorInfoPtr>)
    ErrorValue(T error)
        : text(toText(error))
        , value(std::move(error))
    {
    }

    explicit operator bool() const { return value.has_value(); }
    const std::string& ToString() const { return text; }

    /// The value when it is a T, else null.
    template <typename T>
    const T* as() const
    {
        return std::any_cast<T>(&value);
    }

private:
    std::string text;
    std::any value;
};

/// What went wrong in an operation, and the failure underneath it.
template <>
class ErrorInfo<void> {
public:
    explicit ErrorInfo(
        ErrorValue error, ErrorMessage message = {}, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {});

    std::string ToString() const;

    const ErrorValue Error;
    const std::string Message;
    const ExceptionPtr Exception;
    const ErrorInfoPtr InnerError;
};

/// An error info whose error value is a TError.
template <typename TError>
class ErrorInfo : public ErrorInfo<> {
public:
    explicit ErrorInfo(
        TError error, ErrorMessage message = {}, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {})
        : ErrorInfo<>(ErrorValue(error), std::move(message), std::move(innerError), std::move(exception))
        , Error(std::move(error))
    {
    }

    const TError Error;
};

} // namespace sdk
