/*
 * Declares a preference store that adds one piece of state to the engine's settings, a flag for
 * unsaved changes.
 */
#pragma once

#include "sdk/util/IPreferences.h"

namespace sdk {

/// The SDK's preferences, kept in the engine's stored settings. Main thread only.
class EnginePreferences : public PreferencesBase {
public:
    bool IsChanged() const override { return isChanged; }

    int GetInt(const std::string& key, int defaultVal) const override;
    // Reads what SetLong wrote, which is text, so the two have to keep one format.
    int64_t GetLong(const std::string& key, int64_t defaultVal) const override;
    float GetFloat(const std::string& key, float defaultVal) const override;
    std::string GetString(const std::string& key, const std::string& defaultVal) const override;

    void SetInt(const std::string& key, int value) override;
    void SetLong(const std::string& key, int64_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

private:
    // Starts false for each object, and sees only the changes made through this object.
    bool isChanged = false;
};

} // namespace sdk
