#pragma once

#include "core/Prelude.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

/// The label and the prize of one slice of a wheel.
class WheelSlice : public Counted {
public:
    explicit WheelSlice(Ref<Label> label)
        : slice(std::move(label))
    {
    }

    int64_t creditBaseValue() const { return _creditBaseValue; }
    /// Sets `credits` too.
    void setCreditBaseValue(int64_t value) { credits = _creditBaseValue = value; }

    Ref<Label> slice;
    /// For an effect that changes the text.
    std::string currentText;
    std::string nextText;
    int64_t credits = 0;
    std::string group;
    std::string bonusGameID;

private:
    int64_t _creditBaseValue = 0;
};

} // namespace casino
