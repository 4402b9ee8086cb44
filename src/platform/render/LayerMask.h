#pragma once

namespace platform {

class FieldSource;

/// A set of layers that works as an int whose bit n stands for layer n. A template gives it as a list of layers.
struct LayerMask {
    constexpr LayerMask(int bits = 0)
        : bits(bits)
    {
    }

    static LayerMask fromData(const FieldSource& source);

    constexpr operator int() const { return bits; }
    constexpr bool contains(int layer) const { return (bits >> layer & 1) != 0; }

    int bits;
};

} // namespace platform
