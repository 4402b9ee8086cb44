/*
 * Writes a cohort as a map of class, code and name, and reads code and name back. The class key is
 * written for readers of the map but not checked here, and a null map gives a null cohort.
 */
#include "economy/model/Cohort.h"

namespace economy {

JsonMap Cohort::ToDictionary() const
{
    return newJsonMap(
        {{"class", "cohort"}, {"code", DictionaryUtils::ValueOf(code)}, {"name", DictionaryUtils::ValueOf(name)}});
}

std::shared_ptr<Cohort> Cohort::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    auto cohort = std::make_shared<Cohort>();
    cohort->name = DictionaryUtils::GetString(map, "name");
    cohort->code = DictionaryUtils::GetString(map, "code");
    return cohort;
}

} // namespace economy
