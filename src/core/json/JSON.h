#pragma once

#include "core/Prelude.h"
#include "core/json/JsonValue.h"
#include "platform/base/OrderedMap.h"

#include <string_view>

namespace casino {

class JsonDocument;
class JsonNode;

/// A read-only JSON object with typed getters, through which all server data is read.
///
/// A key is a member's name or a dotted path into nested objects. Each getter gives its default, or an empty
/// collection, when the key is missing or its value cannot be converted. Numbers and strings are read alike.
class JSON : public Counted {
public:
    /// The string encoding of the binary form.
    enum class Format { UTF8, UNICODE };

    /// Text or bytes that do not hold an object are logged, and give a value that is not valid.
    explicit JSON(std::string_view jsonString);
    static Shared<JSON> parse(std::string_view jsonString);
    static Shared<JSON> fromBinary(std::string_view bytes);

    /// Wraps one object of a document.
    JSON(Shared<JsonDocument> document, const JsonNode* object);

    bool isValid() const { return jsonDict != nullptr; }
    /// Whether there is a member of exactly this name. Paths are not followed.
    bool hasKey(std::string_view key) const;
    List<std::string> getKeyList() const;

    /// The stored value of any kind, or null. It lives as long as this object.
    const JsonNode* getObject(std::string_view key) const;
    Shared<JSON> getJSON(std::string_view key) const;

    std::string getString(
        std::string_view key, std::string_view defaultVal = {}, std::string_view defaultValIfEmptyString = {}) const;
    /// As getString, for callers that must tell a missing value from an empty one.
    std::optional<std::string> findString(std::string_view key) const;
    int getInt(std::string_view key, int defaultVal = 0) const;
    int64_t getLong(std::string_view key, int64_t defaultVal = 0) const;
    bool getBool(std::string_view key, bool defaultVal = false) const;
    float getFloat(std::string_view key, float defaultVal = 0) const;
    double getDouble(std::string_view key, double defaultVal = 0) const;

    /// An element that is not an object gives an empty handle.
    List<Shared<JSON>> getJsonArray(std::string_view key) const;
    std::optional<List<Shared<JSON>>> getJsonArray(std::string_view key, bool returnNullIfMissing) const;
    List<std::string> getStringArray(std::string_view key) const;
    List<int> getIntArray(std::string_view key) const;
    List<int64_t> getLongArray(std::string_view key) const;
    List<float> getFloatArray(std::string_view key) const;

    /// Reads a list that was sent as an object, with one member for each element.
    List<Shared<JSON>> getRetardedJsonList(std::string_view key) const;
    /// Throws a Fault when an inner element is not an integer.
    List<List<int>> getIntListList(std::string_view key) const;
    List<List<std::string>> getStringListList(std::string_view key) const;

    OrderedMap<int, std::string> getIntStringDict(std::string_view key) const;
    OrderedMap<int, int> getIntIntDict(std::string_view key) const;
    OrderedMap<std::string, std::string> getStringStringDict(std::string_view key) const;
    OrderedMap<std::string, int> getStringIntDict(std::string_view key) const;
    OrderedMap<std::string, int64_t> getStringLongDict(std::string_view key) const;
    OrderedMap<std::string, Shared<JSON>> getStringJSONDict(std::string_view key) const;

    // The getters as plain functions, for readers that are handed the way to read.
    using Source = const Shared<JSON>&;
    static Shared<JSON> getJSONStatic(Source json, std::string_view key);
    static std::string getStringStatic(Source json, std::string_view key, std::string_view defaultVal);
    static int getIntStatic(Source json, std::string_view key, int defaultVal);
    static int64_t getLongStatic(Source json, std::string_view key, int64_t defaultVal);
    static bool getBoolStatic(Source json, std::string_view key, bool defaultVal);
    static float getFloatStatic(Source json, std::string_view key, float defaultVal);
    static List<Shared<JSON>> getJsonArrayStatic(Source json, std::string_view key);
    static List<std::string> getStringArrayStatic(Source json, std::string_view key);
    static List<int> getIntArrayStatic(Source json, std::string_view key);
    static List<List<std::string>> getStringListListStatic(Source json, std::string_view key);
    static OrderedMap<int, std::string> getIntStringDictStatic(Source json, std::string_view key);
    static OrderedMap<int, int> getIntIntDictStatic(Source json, std::string_view key);
    static OrderedMap<std::string, std::string> getStringStringDictStatic(Source json, std::string_view key);
    static OrderedMap<std::string, int> getStringIntDictStatic(Source json, std::string_view key);
    static OrderedMap<std::string, int64_t> getStringLongDictStatic(Source json, std::string_view key);
    static OrderedMap<std::string, Shared<JSON>> getStringJSONDictStatic(Source json, std::string_view key);

    /// The bytes of the binary form. Throws a Fault when a text cannot be encoded.
    std::string toBinary(Format format, std::string_view extraInfoString) const;
    /// Compact JSON text, in which numbers have become strings. It is empty for a value that is not valid.
    std::string ToString() const;
    std::string toString() const { return ToString(); }

    /// The pair `"name":value`, or the bare value when the name is empty.
    static std::string createJsonString(std::string_view name, const JsonValue& value);
    static void buildJsonString(
        std::string& builder, std::string_view name, const JsonValue& value, bool doAddSpaceAfterColon = false);
    static void buildJsonStringLine(
        std::string& builder, int indents, std::string_view name, const JsonValue& value, bool doAddComma);
    /// Escapes text for use between the quotes of a JSON string.
    static std::string sanitizeString(std::string_view input);

private:
    friend class JsonValue;

    Shared<JSON> wrap(const JsonNode* node) const;

    Shared<JsonDocument> document;
    const JsonNode* jsonDict = nullptr;
};

} // namespace casino
