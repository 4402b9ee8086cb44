#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

/// One experiment's variables. All are texts; each reader gives its default for one that is missing or unreadable.
class IrkaExperiment {
public:
    explicit IrkaExperiment(OrderedMap<std::string, std::string> variableDictionary);

    std::optional<std::string> getIrkaVar(std::string_view name) const;
    bool getIrkaVarWithDefault(std::string_view name, bool defaultValue) const;
    int getIrkaVarWithDefault(std::string_view name, int defaultValue) const;
    float getIrkaVarWithDefault(std::string_view name, float defaultValue) const;
    std::string getIrkaVarWithDefault(std::string_view name, const std::string& defaultValue) const;
    std::string getIrkaVarWithDefault(std::string_view name, const char* defaultValue) const;

    List<std::string> getVarList() const { return variableDictionary.keys(); }
    std::string ToString() const;

    /// Changes with any name, value or their order. Players' records hold it, so the formula must stay.
    int getHashCode() const;

private:
    OrderedMap<std::string, std::string> variableDictionary;
};

} // namespace casino
