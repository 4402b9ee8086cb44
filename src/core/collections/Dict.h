#pragma once

#include "core/Prelude.h"
#include "core/collections/D.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

namespace casino {

/// The arguments of a dialog, task or callback: `Dict::create(D::TITLE, title, D::AMOUNT, 5)`.
///
/// A callback must be stored as the very Delegate type that its reader asks for, not as a bare lambda.
class Dict : public Counted, public OrderedMap<D, Value> {
public:
    /// A new dictionary filled by merge, or none when the arguments are malformed.
    template <typename... Arguments>
    static Shared<Dict> create(Arguments... arguments)
    {
        return createFrom({Argument(std::move(arguments))...});
    }

    /// Takes in keys each followed by its value, and the entries of other dictionaries. None is skipped. Anything
    /// else is logged, and ends the merge with false.
    template <typename... Arguments>
    bool merge(Arguments... arguments)
    {
        return mergeFrom({Argument(std::move(arguments))...});
    }

    bool containsKey(D key) const { return contains(key); }

    /// The value as a T, or the default when the key is absent. A stored none reads as an empty T; a value of
    /// another type is a Fault.
    template <typename T>
    T getWithDefault(D key, T defaultValue) const
    {
        const Value* value = find(key);
        if (!value)
            return defaultValue;
        return value->isNone() ? T() : value->as<T>();
    }
    std::string getWithDefault(D key, const char* defaultValue) const;
    Value getWithDefault(D key, std::nullptr_t) const;

    /// The value as a T, or an empty T when the key is absent.
    template <typename T>
    T get(D key) const
    {
        return getWithDefault<T>(key, T());
    }

private:
    /// A Value cannot tell a key from an integer, so that is noted beside it.
    struct Argument {
        explicit Argument(D key);
        explicit Argument(Value value);

        Value value;
        bool isKey = false;
    };

    static Shared<Dict> createFrom(std::initializer_list<Argument> arguments);
    bool mergeFrom(std::initializer_list<Argument> arguments);
    void copyEntriesOf(const Dict& other);
};

} // namespace casino
