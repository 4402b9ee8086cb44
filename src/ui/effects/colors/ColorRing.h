#pragma once

#include "core/Prelude.h"
#include "platform/math/Color.h"

namespace casino {

/// A list of colours that is walked round and round.
class ColorRing {
public:
    ColorRing() = default;
    explicit ColorRing(List<Color> colors);

    /// From the current colour at 0 to the next at 1.
    Color blend(float fraction) const;

    void advance() { currentColorIndex = nextColorIndex(); }

private:
    int nextColorIndex() const { return (currentColorIndex + 1) % colorsToSwitchBetween.count(); }

    List<Color> colorsToSwitchBetween{Color::white()};
    int currentColorIndex = 0;
};

} // namespace casino
