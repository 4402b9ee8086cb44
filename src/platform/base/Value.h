#pragma once

#include "platform/base/Handles.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

/// Any one value, for arguments that travel by name: messages, argument dictionaries, routine results.
///
/// Integers and enumerations are one kind, and are readable as floats too. A handle is readable as a handle to any
/// class that its target is. Everything else must be read as exactly the type that was stored.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    template <typename T>
        requires(!std::is_same_v<T, Value> && std::is_copy_constructible_v<T>)
    Value(T value)
    {
        if constexpr (isInteger<T>)
            m_value = static_cast<int64_t>(value);
        else if constexpr (std::is_floating_point_v<T>)
            m_value = static_cast<double>(value);
        else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, std::string_view>)
            m_value = std::string(value);
        else if constexpr (std::is_base_of_v<Handle, T>)
            setHandle(value);
        else if constexpr (std::is_convertible_v<T, Counted*>)
            setHandle(Ref<Counted>(value));
        else
            m_value = std::move(value);
    }

    bool isNone() const { return !m_value.has_value(); }
    std::string typeName() const;

    template <typename T>
    bool is() const
    {
        if constexpr (std::is_same_v<T, Value>)
            return true;
        else if constexpr (isInteger<T>)
            return holds(typeid(int64_t));
        else if constexpr (std::is_floating_point_v<T>)
            return holds(typeid(double)) || holds(typeid(int64_t));
        else if constexpr (std::is_base_of_v<Handle, T>)
            return dynamic_cast<typename T::Target*>(handle().counted()) != nullptr;
        else
            return holds(typeid(T));
    }

    /// The value as a T, or a Fault if it is something else. None and a dead handle read as an empty handle.
    template <typename T>
    T as() const
    {
        if constexpr (std::is_base_of_v<Handle, T>) {
            if (isNone() || (holds(typeid(Handle)) && !handle().counted()))
                return nullptr;
        }
        if (!is<T>())
            throwMismatch(typeid(T));

        if constexpr (std::is_same_v<T, Value>)
            return *this;
        else if constexpr (isInteger<T>)
            return static_cast<T>(integer());
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(number());
        else if constexpr (std::is_base_of_v<Handle, T>)
            return T(handle().lifetime(), dynamic_cast<typename T::Target*>(handle().counted()));
        else
            return *std::any_cast<T>(&m_value);
    }

    template <typename T>
    T valueOr(T fallback) const
    {
        return is<T>() ? as<T>() : fallback;
    }

private:
    template <typename T>
    static constexpr bool isInteger = (std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

    bool holds(const std::type_info& type) const;
    int64_t integer() const;
    double number() const;
    const Handle& handle() const;
    void setHandle(const Handle& handle);
    [[noreturn]] void throwMismatch(const std::type_info& wanted) const;

    std::any m_value;
};

} // namespace platform
