/*
 * Forwards each static call to the instance getter of the same result type and gives back its
 * answer unchanged, so the rules of lookup, conversion and fallback live in that getter alone. No
 * function here keeps state or calls another one here. The source is followed with -> without a
 * test first, so a caller must pass one that can be followed, even when it supplies a default.
 */
#include "core/json/JSON.h"

namespace casino {

Shared<JSON> JSON::getJSONStatic(Source json, std::string_view key)
{
    return json->getJSON(key);
}

// defaultVal goes on untouched; the choice between it and a stored text is made in getString.
std::string JSON::getStringStatic(Source json, std::string_view key, std::string_view defaultVal)
{
    return json->getString(key, defaultVal);
}

int JSON::getIntStatic(Source json, std::string_view key, int defaultVal)
{
    return json->getInt(key, defaultVal);
}

int64_t JSON::getLongStatic(Source json, std::string_view key, int64_t defaultVal)
{
    return json->getLong(key, defaultVal);
}

bool JSON::getBoolStatic(Source json, std::string_view key, bool defaultVal)
{
    return json->getBool(key, defaultVal);
}

float JSON::getFloatStatic(Source json, std::string_view key, float defaultVal)
{
    return json->getFloat(key, defaultVal);
}

// The array and dictionary getters, unlike the scalar ones, take no default, so the caller has no
// say in what comes back for a key without a usable value.
List<Shared<JSON>> JSON::getJsonArrayStatic(Source json, std::string_view key)
{
    return json->getJsonArray(key);
}

List<std::string> JSON::getStringArrayStatic(Source json, std::string_view key)
{
    return json->getStringArray(key);
}

List<int> JSON::getIntArrayStatic(Source json, std::string_view key)
{
    return json->getIntArray(key);
}

List<List<std::string>> JSON::getStringListListStatic(Source json, std::string_view key)
{
    return json->getStringListList(key);
}

OrderedMap<int, std::string> JSON::getIntStringDictStatic(Source json, std::string_view key)
{
    return json->getIntStringDict(key);
}

OrderedMap<int, int> JSON::getIntIntDictStatic(Source json, std::string_view key)
{
    return json->getIntIntDict(key);
}

OrderedMap<std::string, std::string> JSON::getStringStringDictStatic(Source json, std::string_view key)
{
    return json->getStringStringDict(key);
}

OrderedMap<std::string, int> JSON::getStringIntDictStatic(Source json, std::string_view key)
{
    return json->getStringIntDict(key);
}

OrderedMap<std::string, int64_t> JSON::getStringLongDictStatic(Source json, std::string_view key)
{
    return json->getStringLongDict(key);
}

OrderedMap<std::string, Shared<JSON>> JSON::getStringJSONDictStatic(Source json, std::string_view key)
{
    return json->getStringJSONDict(key);
}

} // namespace casino
