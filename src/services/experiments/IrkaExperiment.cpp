/*
 * Reads an experiment's text variables as typed values, falling back to the caller's default, and
 * reduces the whole set to one hash through ToString().
 */
#include "services/experiments/IrkaExperiment.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace casino {

IrkaExperiment::IrkaExperiment(OrderedMap<std::string, std::string> variableDictionary)
    : variableDictionary(std::move(variableDictionary))
{
}

std::optional<std::string> IrkaExperiment::getIrkaVar(std::string_view name) const
{
    const std::string* value = variableDictionary.find(name);
    return value ? std::optional(*value) : std::nullopt;
}

bool IrkaExperiment::getIrkaVarWithDefault(std::string_view name, bool defaultValue) const
{
    // The first character alone decides: "0" and "False" are false, "12" and "true" are true.
    // Texts such as "yes", and empty ones, give the default.
    const std::string first = variableDictionary.valueOr(name).substr(0, 1);
    if (first.find_first_of("0Ff") == 0)
        return false;
    return first.find_first_of("123456789Tt") == 0 || defaultValue;
}

int IrkaExperiment::getIrkaVarWithDefault(std::string_view name, int defaultValue) const
{
    // Cuts off a fraction, so "2.75" reads as 2, truncated and not rounded. Without a point,
    // find() gives npos and substr() keeps the whole text.
    const std::string text = variableDictionary.valueOr(name);
    return tryParseInt(text.substr(0, text.find('.'))).value_or(defaultValue);
}

float IrkaExperiment::getIrkaVarWithDefault(std::string_view name, float defaultValue) const
{
    return tryParseFloat(variableDictionary.valueOr(name)).value_or(defaultValue);
}

std::string IrkaExperiment::getIrkaVarWithDefault(std::string_view name, const std::string& defaultValue) const
{
    return variableDictionary.valueOr(name, defaultValue);
}

std::string IrkaExperiment::getIrkaVarWithDefault(std::string_view name, const char* defaultValue) const
{
    return variableDictionary.valueOr(name, defaultValue);
}

std::string IrkaExperiment::ToString() const
{
    std::string text;
    for (const auto& [name, value] : variableDictionary)
        text += formatText("{0} : {1}", name, value) + '\n';
    return text;
}

int IrkaExperiment::getHashCode() const
{
    // Unsigned, so it wraps instead of overflowing. Blanks and line ends are skipped: the line "a
    // : 1" hashes a, colon and 1 to 95064. Changing ToString()'s format would change it too.
    uint32_t hash = 0;
    for (const char16_t unit : toUtf16(ToString())) {
        if (unit != u' ' && unit != u'\n')
            hash = hash * 31 + unit;
    }
    return static_cast<int>(hash);
}

} // namespace casino
