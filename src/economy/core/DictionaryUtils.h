#pragma once

#include "economy/core/Json.h"
#include "platform/base/DateTime.h"
#include "platform/base/EnumNames.h"
#include "sdk/json/Decimal.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace economy {

/// A text that may be absent, which the service and the stored records tell apart from an empty one.
using Text = std::optional<std::string>;

/// Typed readers of decoded JSON objects. The Get readers log what is wrong and give a fixed fallback; the Opt readers
/// take the caller's fallback and stay quiet but for a value that cannot be converted.
class DictionaryUtils {
public:
    static constexpr const char* LOG_TAG = "DICTIONARY_UTILS";

    static platform::Value Get(const JsonMap& dictionary, const std::string& key, const platform::Value& defaultValue);

    static bool GetBool(const JsonMap& dictionary, const std::string& key);
    static bool OptBool(const JsonMap& dictionary, const std::string& key, bool defaultValue);
    static Text GetString(const JsonMap& dictionary, const std::string& key);
    static Text OptString(const JsonMap& dictionary, const std::string& key, const Text& defaultValue);
    static int32_t GetInt(const JsonMap& dictionary, const std::string& key);
    static int32_t OptInt(const JsonMap& dictionary, const std::string& key, int32_t defaultValue);
    static int64_t GetLong(const JsonMap& dictionary, const std::string& key);
    static int64_t OptLong(const JsonMap& dictionary, const std::string& key, int64_t defaultValue);
    static double GetDouble(const JsonMap& dictionary, const std::string& key);
    static double OptDouble(const JsonMap& dictionary, const std::string& key, double defaultValue);
    static sdk::Decimal GetDecimal(const JsonMap& dictionary, const std::string& key);
    static sdk::Decimal OptDecimal(const JsonMap& dictionary, const std::string& key, sdk::Decimal defaultValue);
    static platform::DateTime GetDateTime(const JsonMap& dictionary, const std::string& key);
    static platform::DateTime OptDateTime(
        const JsonMap& dictionary, const std::string& key, platform::DateTime defaultValue);

    /// The nested object or list itself, or null for anything else; these never log.
    static JsonMap GetDictionary(const JsonMap& dictionary, const std::string& key);
    static JsonList GetList(const JsonMap& dictionary, const std::string& key);
    /// A typed list as it is, or a new one made from a list of values.
    static StringList GetStringList(const JsonMap& dictionary, const std::string& key);
    static LongList GetLongList(const JsonMap& dictionary, const std::string& key);

    /// A stored enumeration, by its exact name. A missing or unknown name throws an argument error, so that the
    /// whole record fails to read rather than take a value that nobody wrote.
    template <platform::NamedEnum E>
    static E GetEnum(const JsonMap& dictionary, const std::string& key)
    {
        const Text name = GetString(dictionary, key);
        const std::optional<E> value = name ? platform::enumFromName<E>(*name) : std::nullopt;
        if (!value)
            throw std::invalid_argument("Unknown value of " + key + ": " + name.value_or("null"));
        return *value;
    }

    /// A compact text of an object or a list, for log lines: [key = value] for each entry.
    static std::string Print(const JsonMap& dictionary);
    static std::string Print(const JsonList& list);

    /// The text form of one value, as Print writes it.
    static std::string TextOf(const platform::Value& value);
    /// A text as a value: none when it is absent.
    static platform::Value ValueOf(const Text& text);
};

} // namespace economy
