#pragma once

#include "economy/core/DictionaryUtils.h"

#include <memory>

namespace economy {

/// One virtual currency, with the names it is shown by.
class Currency {
public:
    Currency() = default;
    Currency(Text code, Text singularName, Text pluralName)
        : code(std::move(code))
        , singularName(std::move(singularName))
        , pluralName(std::move(pluralName))
    {
    }

    const Text& Code() const { return code; }
    void SetCode(Text value) { code = std::move(value); }
    const Text& SingularName() const { return singularName; }
    void SetSingularName(Text value) { singularName = std::move(value); }
    const Text& PluralName() const { return pluralName; }
    void SetPluralName(Text value) { pluralName = std::move(value); }

    /// The same code and names, where two absent names count as the same.
    bool IsExactMatch(const Currency& otherCurrency) const;

    JsonMap ToDictionary() const;
    static std::shared_ptr<Currency> FromDictionary(const JsonMap& map);
    std::string ToString() const;

private:
    Text code;
    Text singularName;
    Text pluralName;
};

} // namespace economy
