/*
 * Compares currencies by code and both names, and converts them to and from a map with the keys
 * code, singular_name and plural_name. No class key is written, so the map itself does not tell
 * what it holds.
 */
#include "economy/model/Currency.h"

#include "economy/core/EqualsUtils.h"

namespace economy {

bool Currency::IsExactMatch(const Currency& otherCurrency) const
{
    return EqualsUtils::areEqual(code, otherCurrency.code)
        && EqualsUtils::areEqual(pluralName, otherCurrency.pluralName)
        && EqualsUtils::areEqual(singularName, otherCurrency.singularName);
}

JsonMap Currency::ToDictionary() const
{
    return newJsonMap(
        {{"code", DictionaryUtils::ValueOf(code)}, {"singular_name", DictionaryUtils::ValueOf(singularName)},
            {"plural_name", DictionaryUtils::ValueOf(pluralName)}});
}

std::shared_ptr<Currency> Currency::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    // The constructor takes the singular name before the plural one. Both have the same type, so
    // swapping them would still compile.
    return std::make_shared<Currency>(DictionaryUtils::GetString(map, "code"),
        DictionaryUtils::GetString(map, "singular_name"), DictionaryUtils::GetString(map, "plural_name"));
}

std::string Currency::ToString() const
{
    return DictionaryUtils::Print(ToDictionary());
}

} // namespace economy
