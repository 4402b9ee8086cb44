/*
 * Wraps the server's tuning document so that callers can read it even when it is null, invalid or
 * lacks a key. The getters go through isValid(key), which logs what is wrong, and fall back to the
 * caller's default.
 */
#include "core/data/LiveData.h"

#include "core/json/JSON.h"

namespace casino {

LiveData::LiveData(Shared<JSON> json)
    : json(std::move(json))
{
}

// A missing or invalid document is still logged here; only an absent key is silent.
bool LiveData::hasKey(std::string_view key) const
{
    return isValid() && json->hasKey(key);
}

bool LiveData::isValid() const
{
    // The null test comes first, so the methods that check isValid may then use json directly.
    if (json && json->isValid())
        return true;
    logError("LiveData json is null or invalid.");
    return false;
}

bool LiveData::isValid(std::string_view key) const
{
    if (!isValid())
        return false;
    if (json->hasKey(key))
        return true;
    logError("LiveData does not contain key: " + std::string(key));
    return false;
}

Shared<JSON> LiveData::getJSON(std::string_view key) const
{
    return isValid(key) ? json->getJSON(key) : nullptr;
}

int LiveData::getInt(std::string_view key, int defVal) const
{
    return isValid(key) ? json->getInt(key, defVal) : defVal;
}

float LiveData::getFloat(std::string_view key, float defVal) const
{
    return isValid(key) ? json->getFloat(key, defVal) : defVal;
}

int64_t LiveData::getLong(std::string_view key, int64_t defVal) const
{
    return isValid(key) ? json->getLong(key, defVal) : defVal;
}

bool LiveData::getBool(std::string_view key, bool defVal) const
{
    return isValid(key) ? json->getBool(key, defVal) : defVal;
}

List<std::string> LiveData::getArray(std::string_view key, const List<std::string>& defVal) const
{
    return isValid(key) ? json->getStringArray(key) : defVal;
}

// defaultIfEmptyString goes to the JSON lookup alone; an absent key gives defVal.
std::string LiveData::getString(
    std::string_view key, std::string_view defVal, std::string_view defaultIfEmptyString) const
{
    return isValid(key) ? json->getString(key, defVal, defaultIfEmptyString) : std::string(defVal);
}

// Gives an empty text for a null document, without logging.
std::string LiveData::ToString() const
{
    return json ? json->ToString() : "";
}

} // namespace casino
