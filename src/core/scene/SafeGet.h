#pragma once

#include "core/Prelude.h"
#include "platform/base/Value.h"

namespace casino {

/// A second base for a data class whose properties SafeGet may read by name.
class NamedProperties {
public:
    /// None for a name that the class does not have.
    virtual Value property(std::string_view name) const = 0;

protected:
    ~NamedProperties() = default;
};

/// Reads a value through a chain of properties that may break at any link.
class SafeGet {
public:
    /// An empty T when the chain breaks. A value that is not a T is a Fault.
    template <typename T>
    static T value(const Value& parent, const List<std::string>& properties)
    {
        const Value found = follow(parent, properties);
        return found.isNone() ? T() : found.as<T>();
    }

private:
    static Value follow(Value current, const List<std::string>& properties);
};

} // namespace casino
