/*
 * Reads typed settings out of one shared JSON table, with each getter passing through checkValid()
 * first, so a null or invalid table logs an error on every read and gives the caller's default.
 * ToString() tests only for null and logs nothing.
 */
#include "core/data/QRuntime.h"

#include "core/json/JSON.h"
#include "platform/base/Strings.h"

namespace casino {

QRuntime::QRuntime(Shared<JSON> json)
    : json(std::move(json))
{
}

bool QRuntime::checkValid() const
{
    if (json && json->isValid())
        return true;
    logError("QRuntime json is null or invalid.");
    return false;
}

bool QRuntime::hasKey(std::string_view key) const
{
    return checkValid() && json->hasKey(key);
}

int QRuntime::getInt(std::string_view key, int defaultValue) const
{
    return checkValid() ? json->getInt(key, defaultValue) : defaultValue;
}

float QRuntime::getFloat(std::string_view key, float defaultValue) const
{
    return checkValid() ? json->getFloat(key, defaultValue) : defaultValue;
}

int64_t QRuntime::getLong(std::string_view key, int64_t defaultValue) const
{
    return checkValid() ? json->getLong(key, defaultValue) : defaultValue;
}

bool QRuntime::getBool(std::string_view key, bool defaultValue) const
{
    return checkValid() ? json->getBool(key, defaultValue) : defaultValue;
}

// Only text that comes through the table is trimmed: " 5 " gives "5", while a default used for
// want of a valid table comes back as it was passed.
std::string QRuntime::getString(std::string_view key, std::string_view defaultValue) const
{
    return checkValid() ? trim(json->getString(key, defaultValue)) : std::string(defaultValue);
}

List<std::string> QRuntime::getStringArray(std::string_view key, const List<std::string>& defVal) const
{
    // The key is looked up first because the table's array getter is given no default to fall back
    // on.
    return hasKey(key) ? json->getStringArray(key) : defVal;
}

std::string QRuntime::ToString() const
{
    return json ? json->ToString() : "";
}

} // namespace casino
