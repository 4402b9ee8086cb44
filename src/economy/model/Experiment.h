/*
 * Holds an experiment and its variants as values that are set at construction and then only read
 * through const accessors. An experiment shares ownership of its variants, and both types convert
 * to and from JSON maps, which is also how the experiment's printed form is made.
 */
#pragma once

#include "economy/core/DictionaryUtils.h"
#include "platform/base/List.h"

#include <cstdint>
#include <memory>

namespace economy {

/// One variant of a catalog experiment.
class ExperimentVariant {
public:
    ExperimentVariant() = default;
    ExperimentVariant(Text name, int32_t number, JsonMap xData)
        : name(std::move(name))
        , number(number)
        , xData(std::move(xData))
    {
    }

    const Text& Name() const { return name; }
    int32_t Number() const { return number; }
    const JsonMap& XData() const { return xData; }

    JsonMap ToDictionary() const;
    // Gives null for a null map, which is how an experiment without an active variant is read.
    static std::shared_ptr<ExperimentVariant> FromDictionary(const JsonMap& map);

private:
    Text name;
    int32_t number = 0;
    // May be null; it is then written as an empty value.
    JsonMap xData;
};

/// An experiment of the catalog, with its variants and the one the player is in.
class Experiment {
public:
    Experiment() = default;
    Experiment(Text name, int32_t variantsCount, int32_t activeVariantNumber, JsonMap xData,
        platform::List<std::shared_ptr<ExperimentVariant>> variants, std::shared_ptr<ExperimentVariant> activeVariant)
        : name(std::move(name))
        , variantsCount(variantsCount)
        , activeVariantNumber(activeVariantNumber)
        , xData(std::move(xData))
        , variants(std::move(variants))
        , activeVariant(std::move(activeVariant))
    {
    }

    const Text& Name() const { return name; }
    // The number given at construction, not the size of the variant list, so the two can differ.
    int32_t VariantsCount() const { return variantsCount; }
    int32_t ActiveVariantNumber() const { return activeVariantNumber; }
    const JsonMap& XData() const { return xData; }
    const platform::List<std::shared_ptr<ExperimentVariant>>& Variants() const { return variants; }
    /// Null when the service named none.
    const std::shared_ptr<ExperimentVariant>& ActiveVariant() const { return activeVariant; }

    JsonMap ToDictionary() const;
    // Gives null for a null map; unusable variant elements are dropped rather than failing the
    // whole experiment.
    static std::shared_ptr<Experiment> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }

private:
    Text name;
    int32_t variantsCount = 0;
    int32_t activeVariantNumber = 0;
    JsonMap xData;
    // Must hold no null entries, since ToDictionary calls each one.
    platform::List<std::shared_ptr<ExperimentVariant>> variants;
    std::shared_ptr<ExperimentVariant> activeVariant;
};

} // namespace economy
