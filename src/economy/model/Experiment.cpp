#include "economy/model/Experiment.h"

namespace economy {

using namespace platform;

namespace {

Value mapValue(const JsonMap& map)
{
    return map ? Value(map) : Value();
}

} // namespace

JsonMap ExperimentVariant::ToDictionary() const
{
    return newJsonMap({{"name", DictionaryUtils::ValueOf(name)}, {"number", number}, {"xData", mapValue(xData)}});
}

std::shared_ptr<ExperimentVariant> ExperimentVariant::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    return std::make_shared<ExperimentVariant>(DictionaryUtils::GetString(map, "name"),
        DictionaryUtils::GetInt(map, "number"), DictionaryUtils::GetDictionary(map, "xData"));
}

JsonMap Experiment::ToDictionary() const
{
    JsonList variantMaps = newJsonList();
    for (const std::shared_ptr<ExperimentVariant>& variant : variants)
        variantMaps->push_back(variant->ToDictionary());
    JsonMap map =
        newJsonMap({{"class", "experiment"}, {"name", DictionaryUtils::ValueOf(name)}, {"variantsCount", variantsCount},
            {"activeVariantNumber", activeVariantNumber}, {"xData", mapValue(xData)}, {"variants", variantMaps}});
    if (activeVariant)
        map->set("activeVariant", activeVariant->ToDictionary());
    return map;
}

std::shared_ptr<Experiment> Experiment::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    List<std::shared_ptr<ExperimentVariant>> variants;
    if (const JsonList stored = DictionaryUtils::GetList(map, "variants")) {
        for (const Value& element : *stored) {
            if (element.is<JsonMap>() && element.as<JsonMap>())
                variants.push_back(ExperimentVariant::FromDictionary(element.as<JsonMap>()));
        }
    }
    return std::make_shared<Experiment>(DictionaryUtils::GetString(map, "name"),
        DictionaryUtils::GetInt(map, "variantsCount"), DictionaryUtils::GetInt(map, "activeVariantNumber"),
        DictionaryUtils::GetDictionary(map, "xData"), std::move(variants),
        ExperimentVariant::FromDictionary(DictionaryUtils::GetDictionary(map, "activeVariant")));
}

} // namespace economy
