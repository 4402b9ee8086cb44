/*
 * Scales server credit amounts by a cached multiplier and writes them out in full or shortened to
 * a digit group. The conversions go through multipliedCredits, which takes its factor from
 * economyMultiplier; that one falls back to the edition's settings as long as the cache holds zero
 * or less. Callers therefore pass unscaled credits, since an amount already multiplied would be
 * multiplied twice.
 */
#include "store/CreditsEconomy.h"

#include "app/edition/GlobalSkuData.h"
#include "core/data/Data.h"
#include "core/data/SkuId.h"
#include "core/math/CommonMath.h"
#include "core/text/CommonText.h"
#include "media/edition/SkuResources.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace casino {

namespace {

/// A digit group and the amounts that it names.
struct Scale {
    int64_t smallest;
    float factor;
    const char* nameKey;
    const char* abbreviationKey;
};

// Largest first, because scaleOf takes the first entry that the amount reaches: 2,500,000 must
// meet the million before the thousand.
constexpr Scale scales[] = {
    {1'000'000'000'000, 1e-12f, "trillion", "{0}_trillion_abbreviated"},
    {1'000'000'000, 1e-9f, "billion", "{0}_billion_abbreviated"},
    {1'000'000, 1e-6f, "million", "{0}_million_abbreviated"},
    {1'000, 1e-3f, "thousand", "{0}_thousand_abbreviated"},
};

int64_t _economyMultiplier = -1;

const Scale* scaleOf(int64_t amount)
{
    for (const Scale& scale : scales) {
        if (amount >= scale.smallest)
            return &scale;
    }
    return nullptr;
}

/// What amounts are shown with until the player's own multiplier is known.
int64_t multiplierBeforeLogin(SkuId edition)
{
    switch (edition) {
    case SkuId::MVL:
        return 19;
    case SkuId::JXT:
        return 20;
    default:
        return 1;
    }
}

// Writes 1.5 as "1" plus ".5" and 2.0 as "2", as trailing zeros are trimmed. decimalIndex is the
// point's position in the text, or 0 when there is no fraction.
std::string formatScaled(float value, int decimalDigits)
{
    std::string text = CommonText::formatNumber(static_cast<int64_t>(value));
    int decimalIndex = 0;
    const List<std::string> parts = split(toText(value), '.');
    if (decimalDigits > 0 && parts.hasIndex(1)) {
        if (const std::string fraction = trimEnd(parts[1].substr(0, decimalDigits), "0"); !fraction.empty()) {
            decimalIndex = static_cast<int>(text.size());
            text += '.' + fraction;
        }
    }
    return CommonText::localizeNumber(text, true, decimalIndex);
}

void forgetEconomyMultiplier()
{
    _economyMultiplier = -1;
}

} // namespace

REGISTER_SHUTDOWN(forgetEconomyMultiplier);

void CreditsEconomy::setMultiplier(int64_t multiplier)
{
    _economyMultiplier = multiplier;
}

int64_t CreditsEconomy::economyMultiplier()
{
    if (_economyMultiplier <= 0) {
        const Shared<GlobalSkuData> edition = GlobalSkuData::find(SkuResources::skuString);
        _economyMultiplier = edition ? tryParseLong(edition->economymultiplier).value_or(1) : 1;
    }
    return _economyMultiplier;
}

int64_t CreditsEconomy::multipliedCredits(int64_t credit)
{
    const int64_t multiplier = economyMultiplier();
    // Before the player's data arrives, 1 counts as not yet known: 100 credits become 1900 in the
    // edition whose case gives 19.
    if (!Data::isPlayerDataSet && multiplier == 1)
        return credit * multiplierBeforeLogin(SkuResources::currentSku);
    return credit * multiplier;
}

std::string CreditsEconomy::convertCredits(int64_t credit, bool shouldFormat)
{
    const int64_t amount = multipliedCredits(credit);
    return shouldFormat ? CommonText::formatNumber(amount) : toText(amount);
}

std::string CreditsEconomy::convertCreditsAbbreviated(
    int64_t credit, bool shouldIncludeAbbreviationLetter, int decimalDigits)
{
    const int64_t amount = multipliedCredits(credit);
    const Scale* scale = scaleOf(amount);
    // convertCredits does the multiplying itself, so it gets credit and not amount.
    if (!scale)
        return convertCredits(credit, true);

    // Rounded here because formatScaled cuts digits off: 1,560,000 becomes 1.56 and then 1.6,
    // where cutting alone would give 1.5.
    const float scaled = CommonMath::round(static_cast<float>(amount) * scale->factor, decimalDigits);
    const std::string number = formatScaled(scaled, decimalDigits);
    return shouldIncludeAbbreviationLetter ? Localize::text(scale->abbreviationKey, number) : number;
}

std::string CreditsEconomy::maxGrouperString(int64_t credit, bool doAllCaps)
{
    const Scale* scale = scaleOf(multipliedCredits(credit));
    if (!scale)
        return {};
    return doAllCaps ? Localize::textUpper(scale->nameKey) : Localize::text(scale->nameKey);
}

} // namespace casino
