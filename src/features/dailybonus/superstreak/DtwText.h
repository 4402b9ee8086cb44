#pragma once

#include "platform/math/Color.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The value on one slice of a triple wheel, turned to its slice; the largest value is written in red.
class DtwText : public RuxoCoroutineBehaviour {
public:
    static constexpr float DEGREES_PER_SLICE = 360 * 0.125f;

    static void describe(Description<DtwText>& type);

    /// One digit to a line, in the edition's currency.
    void setCredits(int iSlice, int64_t credits, int iWhiteSlice);
    /// The number over an "X".
    void setMultiplier(int iSlice, int multiplier, int iWhiteSlice);
    void placeText(int iSlice, int iWhiteSlice);

    Ref<RichText> valueLabel;
    Color redColor{1, 0, 0, 1};
};

} // namespace casino
