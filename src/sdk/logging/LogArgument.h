#pragma once

#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/TextForm.h"

namespace sdk {

/// One argument of a log message: any value, an exception, or a function that gives a text too costly to build unless
/// the message is written.
struct LogArgument {
    template <typename T>
    LogArgument(const T& argument)
    {
        static_assert(!std::is_base_of_v<std::exception, T>, "Pass ExceptionPtr::current() or an ExceptionPtr");
        if constexpr (std::is_invocable_r_v<std::string, const T&>) {
            value = std::string(argument());
        } else if constexpr (std::is_same_v<T, ExceptionPtr>) {
            exception = argument;
            value = argument ? argument.ToString() : none;
        } else if constexpr (std::is_null_pointer_v<T>) {
            value = none;
        } else if constexpr (Nullable<T>) {
            value = argument ? toFormatArgument(argument) : none;
        } else {
            value = toFormatArgument(argument);
        }
    }

    static constexpr const char* none = "(null)";

    platform::FormatArgument value;
    ExceptionPtr exception;
};

} // namespace sdk
