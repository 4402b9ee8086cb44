#pragma once

#include "sdk/json/Decimal.h"

#include <optional>
#include <string>
#include <vector>

namespace economy {

/// How one culture writes an amount of money. The library carries its own table of the cultures that it formats
/// prices in, so that a price reads the same on every device.
struct CurrencyFormat {
    std::string culture;
    /// The ISO 4217 code of the culture's region.
    std::string regionCurrency;
    std::string symbol;
    /// "¤" stands for the symbol and "n" for the number, as in "¤n" or "n ¤".
    std::string pattern;
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    int decimals = 2;
    /// The size of the group next to the decimal point, then of every group further left.
    std::vector<int> groupSizes = {3};

    /// The amount in this culture's currency format ("{0:C}").
    std::string currency(const sdk::Decimal& amount) const;
    /// The amount as a fixed-point number with the culture's decimals ("{0:F}").
    std::string fixedPoint(const sdk::Decimal& amount) const;

    /// The format of a culture such as "en-US" or "en_US"; none for a culture that the table lacks.
    static std::optional<CurrencyFormat> of(const std::string& culture);
    /// The device's culture, or US English when the table lacks it.
    static CurrencyFormat current();
    /// The culture named by the device, such as "en-US", or none when it names none.
    static std::optional<std::string> currentCultureName();
};

} // namespace economy
