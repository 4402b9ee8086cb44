#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// An exact decimal number of up to 28 digits, for prices. It keeps its trailing zeros: 1.50 stays 1.50.
class Decimal {
public:
    Decimal() = default;
    explicit Decimal(long long whole)
        : digits(whole)
    {
    }

    /// Reads a sign, digits with optional commas and a fraction. Throws a FormatException or an OverflowException.
    static Decimal parse(std::string_view text);

    /// Keeps 15 significant digits. Throws an OverflowException.
    static Decimal fromDouble(double value);

    double toDouble() const;

    /// The nearest whole number, with a half going to the even neighbour, or none when that does not fit.
    std::optional<long long> rounded() const;

    std::string ToString() const;
    bool operator==(const Decimal& other) const;

private:
    Decimal withoutTrailingZeros() const;

    __int128 digits = 0;
    int scale = 0;
};

} // namespace sdk
