/*
 * Converts experiments and their variants to JSON maps and back. Writing goes down from the
 * experiment, which asks each variant for its own map; reading goes the same way and hands the
 * finished parts to the constructors. A null input map gives a null object at both levels.
 */
#include "economy/model/Experiment.h"

#include "economy/model/SerializingConstants.h"

namespace economy {

using namespace platform;

namespace {

Value mapValue(const JsonMap& map)
{
    // A null map becomes an empty value, so the key is still written.
    return map ? Value(map) : Value();
}

} // namespace

JsonMap ExperimentVariant::ToDictionary() const
{
    return newJsonMap({{SerializingConstants::NAME, DictionaryUtils::ValueOf(name)},
        {SerializingConstants::NUMBER, number}, {SerializingConstants::XDATA, mapValue(xData)}});
}

std::shared_ptr<ExperimentVariant> ExperimentVariant::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    return std::make_shared<ExperimentVariant>(DictionaryUtils::GetString(map, SerializingConstants::NAME),
        DictionaryUtils::GetInt(map, SerializingConstants::NUMBER),
        DictionaryUtils::GetDictionary(map, SerializingConstants::XDATA));
}

JsonMap Experiment::ToDictionary() const
{
    JsonList variantMaps = newJsonList();
    // Each entry is dereferenced, so the list must hold no nulls.
    for (const std::shared_ptr<ExperimentVariant>& variant : variants)
        variantMaps->push_back(variant->ToDictionary());
    JsonMap map = newJsonMap({{SerializingConstants::CLASS, SerializingConstants::EXPERIMENT},
        {SerializingConstants::NAME, DictionaryUtils::ValueOf(name)},
        {SerializingConstants::VARIANTS_COUNT, variantsCount},
        {SerializingConstants::ACTIVE_VARIANT_NUMBER, activeVariantNumber},
        {SerializingConstants::XDATA, mapValue(xData)}, {SerializingConstants::VARIANTS, variantMaps}});
    // Without an active variant the key is left out altogether, unlike the extra data above.
    if (activeVariant)
        map->set(SerializingConstants::ACTIVE_VARIANT, activeVariant->ToDictionary());
    return map;
}

std::shared_ptr<Experiment> Experiment::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    List<std::shared_ptr<ExperimentVariant>> variants;
    if (const JsonList stored = DictionaryUtils::GetList(map, SerializingConstants::VARIANTS)) {
        for (const Value& element : *stored) {
            // Elements that are not maps, or are null maps, are skipped. The count is read
            // separately, so a stored count of 3 with one such element gives a count of 3 beside
            // two variants.
            if (element.is<JsonMap>() && element.as<JsonMap>())
                variants.push_back(ExperimentVariant::FromDictionary(element.as<JsonMap>()));
        }
    }
    // The active variant is built from its own map, so it is a different object from its
    // counterpart in the list; match them by number, not by pointer.
    return std::make_shared<Experiment>(DictionaryUtils::GetString(map, SerializingConstants::NAME),
        DictionaryUtils::GetInt(map, SerializingConstants::VARIANTS_COUNT),
        DictionaryUtils::GetInt(map, SerializingConstants::ACTIVE_VARIANT_NUMBER),
        DictionaryUtils::GetDictionary(map, SerializingConstants::XDATA), std::move(variants),
        ExperimentVariant::FromDictionary(DictionaryUtils::GetDictionary(map, SerializingConstants::ACTIVE_VARIANT)));
}

} // namespace economy
