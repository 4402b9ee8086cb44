/*
 * Forwards typed reads and writes to the engine's settings store and tracks whether anything was
 * written since the last save. Writes and deletions raise the flag even if the stored value stays
 * the same, and saving lowers it. Numbers of 64 bits travel as decimal text.
 */
#include "sdk/engine/EnginePreferences.h"

#include "platform/base/Strings.h"
#include "platform/storage/Settings.h"

namespace sdk {

namespace Settings = platform::Settings;

int EnginePreferences::GetInt(const std::string& key, int defaultVal) const
{
    return Settings::getInt(key, defaultVal);
}

int64_t EnginePreferences::GetLong(const std::string& key, int64_t defaultVal) const
{
    // A text that does not parse gives the default. SetLong(key, 5000000000) stores "5000000000",
    // which parses back to the same number.
    return platform::tryParseLong(Settings::getString(key)).value_or(defaultVal);
}

float EnginePreferences::GetFloat(const std::string& key, float defaultVal) const
{
    return Settings::getFloat(key, defaultVal);
}

std::string EnginePreferences::GetString(const std::string& key, const std::string& defaultVal) const
{
    return Settings::getString(key, defaultVal);
}

void EnginePreferences::SetInt(const std::string& key, int value)
{
    Settings::setInt(key, value);
    isChanged = true;
}

void EnginePreferences::SetLong(const std::string& key, int64_t value)
{
    // The store has no 64-bit numbers.
    SetString(key, std::to_string(value));
}

void EnginePreferences::SetFloat(const std::string& key, float value)
{
    Settings::setFloat(key, value);
    isChanged = true;
}

void EnginePreferences::SetString(const std::string& key, const std::string& value)
{
    Settings::setString(key, value);
    isChanged = true;
}

bool EnginePreferences::HasKey(const std::string& key) const
{
    return Settings::has(key);
}

void EnginePreferences::DeleteKey(const std::string& key)
{
    Settings::remove(key);
    isChanged = true;
}

void EnginePreferences::DeleteAll()
{
    Settings::removeAll();
    isChanged = true;
}

void EnginePreferences::Save()
{
    Settings::save();
    // Lowered only after the store's save has returned, so an exception there leaves the changes
    // marked as unsaved.
    isChanged = false;
}

} // namespace sdk
