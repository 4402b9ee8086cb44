#pragma once

#include "platform/base/DateTime.h"

#include <cstdint>
#include <string>

namespace economy {

/// An amount that the game adds to one of its named daily counters.
class Counter {
public:
    Counter() = default;
    Counter(std::string name, int32_t val, platform::DateTime date)
        : name(std::move(name))
        , val(val)
        , date(date)
    {
    }

    const std::string& Name() const { return name; }
    int32_t Val() const { return val; }
    /// The day that the amount counts for.
    platform::DateTime Date() const { return date; }

private:
    std::string name;
    int32_t val = 0;
    platform::DateTime date;
};

} // namespace economy
