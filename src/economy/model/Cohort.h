/*
 * Holds a cohort's code and name as plain values that can be replaced at any time, with a map form
 * for storing and printing them.
 */
#pragma once

#include "economy/core/DictionaryUtils.h"

#include <memory>

namespace economy {

/// A group that the economy service puts the player in.
class Cohort {
public:
    Cohort() = default;
    Cohort(Text code, Text name)
        : code(std::move(code))
        , name(std::move(name))
    {
    }

    const Text& Code() const { return code; }
    void SetCode(Text value) { code = std::move(value); }
    const Text& Name() const { return name; }
    void SetName(Text value) { name = std::move(value); }

    JsonMap ToDictionary() const;
    static std::shared_ptr<Cohort> FromDictionary(const JsonMap& map);
    std::string ToString() const { return DictionaryUtils::Print(ToDictionary()); }

private:
    // Code and name are optional texts, and both are absent in a cohort made by the default
    // constructor.
    Text code;
    Text name;
};

} // namespace economy
