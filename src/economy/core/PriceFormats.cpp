#include "economy/core/PriceFormats.h"

#include "platform/base/Strings.h"
#include "platform/device/Device.h"

namespace economy {

namespace {

/// A no-break space, which keeps an amount and its symbol on one line.
const std::string nbsp = "\u00A0";

const std::vector<CurrencyFormat>& table()
{
    static const std::vector<CurrencyFormat> formats = {
        {"en-US", "USD", "$", "¤n"},
        {"en-CA", "CAD", "$", "¤n"},
        {"es-MX", "MXN", "$", "¤n"},
        {"en-AU", "AUD", "$", "¤n"},
        {"en-NZ", "NZD", "$", "¤n"},
        {"ja-JP", "JPY", "¥", "¤n", ".", ",", 0},
        {"fr-FR", "EUR", "€", "n" + nbsp + "¤", ",", nbsp},
        {"fr-CH", "CHF", "CHF", "n" + nbsp + "¤", ".", nbsp},
        {"nb-NO", "NOK", "kr", "n" + nbsp + "¤", ",", nbsp},
        {"en-GB", "GBP", "£", "¤n"},
        {"da-DK", "DKK", "kr.", "n" + nbsp + "¤", ",", "."},
        {"in-ID", "IDR", "Rp", "¤n", ",", "."},
        {"sv-SE", "SEK", "kr", "n" + nbsp + "¤", ",", nbsp},
        {"zh-CN", "CNY", "¥", "¤n"},
        {"zh-SG", "SGD", "$", "¤n"},
        {"zh-HK", "HKD", "HK$", "¤n"},
        {"zh-TW", "TWD", "$", "¤n"},
        {"ru-RU", "RUB", "₽", "n" + nbsp + "¤", ",", nbsp},
        {"tr-TR", "TRY", "₺", "¤n", ",", "."},
        {"hi-IN", "INR", "₹", "¤n", ".", ",", 2, {3, 2}},
        {"he-IL", "ILS", "₪", "n" + nbsp + "¤"},
        {"en-ZA", "ZAR", "R", "¤n", ",", nbsp},
        {"ar-SA", "SAR", "ر.س.", "n" + nbsp + "¤"},
        {"ar-AE", "AED", "د.إ.", "n" + nbsp + "¤"},
    };
    return formats;
}

/// The digits of the amount rounded to that many decimals, half away from zero: the whole part, the fraction, and
/// whether it is below zero.
struct Rounded {
    std::string whole;
    std::string fraction;
    bool negative = false;
};

Rounded round(const sdk::Decimal& amount, int decimals)
{
    std::string text = amount.ToString();
    Rounded result;
    if (!text.empty() && text[0] == '-') {
        result.negative = true;
        text.erase(0, 1);
    }
    const size_t point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (whole.empty())
        whole = "0";
    const bool roundsUp = fraction.size() > static_cast<size_t>(decimals) && fraction[decimals] >= '5';
    fraction.resize(static_cast<size_t>(decimals), '0');
    if (roundsUp) {
        std::string digits = whole + fraction;
        int index = static_cast<int>(digits.size()) - 1;
        while (index >= 0 && digits[index] == '9')
            digits[index--] = '0';
        if (index < 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[index];
        whole = digits.substr(0, digits.size() - fraction.size());
        fraction = digits.substr(digits.size() - fraction.size());
    }
    result.whole = whole;
    result.fraction = fraction;
    if (result.whole.find_first_not_of('0') == std::string::npos
        && result.fraction.find_first_not_of('0') == std::string::npos)
        result.negative = false;
    return result;
}

std::string grouped(const std::string& whole, const std::vector<int>& sizes, const std::string& separator)
{
    std::string result;
    size_t end = whole.size();
    size_t group = 0;
    while (end > 0) {
        const size_t size = static_cast<size_t>(sizes[std::min(group, sizes.size() - 1)]);
        const size_t start = end > size ? end - size : 0;
        result = whole.substr(start, end - start) + (result.empty() ? "" : separator + result);
        end = start;
        ++group;
    }
    return result;
}

std::string number(const CurrencyFormat& format, const sdk::Decimal& amount, bool withGroups, bool& negative)
{
    const Rounded rounded = round(amount, format.decimals);
    negative = rounded.negative;
    std::string text = withGroups ? grouped(rounded.whole, format.groupSizes, format.groupSeparator) : rounded.whole;
    if (format.decimals > 0)
        text += format.decimalSeparator + rounded.fraction;
    return text;
}

} // namespace

std::string CurrencyFormat::currency(const sdk::Decimal& amount) const
{
    bool negative = false;
    const std::string digits = number(*this, amount, true, negative);
    std::string text = platform::replaceAll(platform::replaceAll(pattern, "n", digits), "¤", symbol);
    return negative ? "-" + text : text;
}

std::string CurrencyFormat::fixedPoint(const sdk::Decimal& amount) const
{
    bool negative = false;
    const std::string digits = number(*this, amount, false, negative);
    return negative ? "-" + digits : digits;
}

std::optional<CurrencyFormat> CurrencyFormat::of(const std::string& culture)
{
    const std::string name = platform::replaceAll(culture, "_", "-");
    for (const CurrencyFormat& format : table())
        if (platform::toLower(format.culture) == platform::toLower(name))
            return format;
    return std::nullopt;
}

std::optional<std::string> CurrencyFormat::currentCultureName()
{
    const std::string code = platform::Device::facts().localeCode;
    if (code.empty())
        return std::nullopt;
    return platform::replaceAll(code, "_", "-");
}

CurrencyFormat CurrencyFormat::current()
{
    if (const auto name = currentCultureName())
        if (auto format = of(*name))
            return *format;
    return table().front();
}

} // namespace economy
