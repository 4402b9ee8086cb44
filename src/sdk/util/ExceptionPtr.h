#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <memory>
#include <string>

namespace sdk {

/// An exception kept as a value, or none. Copies refer to the same exception, also after it was thrown and caught
/// again.
class ExceptionPtr {
public:
    ExceptionPtr() = default;
    ExceptionPtr(std::nullptr_t) {}

    /// Keeps a new exception. In a catch block use current(), which keeps the caught one's own type.
    template <std::derived_from<std::exception> E>
    ExceptionPtr(E exception)
        : ExceptionPtr(std::make_exception_ptr(std::move(exception)))
    {
    }

    /// The exception that is being handled.
    static ExceptionPtr current();

    explicit operator bool() const { return stored != nullptr; }
    bool operator==(const ExceptionPtr& other) const { return get() == other.get(); }

    /// The exception when it is an E, else null.
    template <typename E>
    const E* as() const
    {
        return dynamic_cast<const E*>(get());
    }

    std::string Message() const;
    ExceptionPtr InnerException() const;
    std::string StackTrace() const;
    std::string typeName() const;
    std::string fullTypeName() const;

    /// Type, message, inner exceptions and stack; empty for none.
    std::string ToString() const;

    [[noreturn]] void rethrow() const;

private:
    struct Stored;

    explicit ExceptionPtr(std::exception_ptr thrown);
    const std::exception* get() const;

    std::shared_ptr<const Stored> stored;
};

} // namespace sdk
