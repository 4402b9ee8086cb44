#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class WheelSlice;

/// Keeps the slices of a wheel, and writes on them.
class WheelSliceController : public Counted {
public:
    void addWheelSlice(Ref<Label> label, int64_t value, const std::string& groupID, const std::string& bonusGameID);
    void setWheelTextField(const Shared<WheelSlice>& wheelSlice, const std::string& txtString, bool isRevealTxt);

    List<Shared<WheelSlice>> allSlices;
    /// The wheel's game fills these two.
    OrderedMap<std::string, List<Shared<WheelSlice>>> wheelSliceGroups;
    OrderedMap<std::string, int> sliceTxtColors;
};

} // namespace casino
