#pragma once

#include <cstdint>
#include <string>

namespace sdk {

/// A persistent store of values by key.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual int GetInt(const std::string& key, int defaultVal) const = 0;
    virtual int64_t GetLong(const std::string& key, int64_t defaultVal) const = 0;
    virtual float GetFloat(const std::string& key, float defaultVal) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultVal) const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetLong(const std::string& key, int64_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

/// A preference store that knows whether it has anything to save.
class PreferencesBase : public IPreferences {
public:
    virtual bool IsChanged() const = 0;
};

} // namespace sdk
