#pragma once

#include <utility>

namespace sdk::util {

/// A box through which a routine hands a value back, and which knows whether it has.
template <typename T>
class Ref {
public:
    const T& Value() const { return value; }
    bool IsSet() const { return isSet; }

    void SetValue(T newValue)
    {
        value = std::move(newValue);
        isSet = true;
    }

private:
    T value{};
    bool isSet = false;
};

} // namespace sdk::util
