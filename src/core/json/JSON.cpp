/*
 * Parses text or bytes into a JSON object and finds its members by name or dotted path. A JSON
 * holds a share of the parsed document and a pointer to one node in it; wrap passes the same share
 * on, so a nested object outlives its parent. Input that fails leaves jsonDict null, which the
 * lookups treat as an object without members.
 */
#include "core/json/JSON.h"

#include "core/json/JsonBinaryReader.h"
#include "core/json/JsonDocument.h"
#include "core/json/JsonTextReader.h"
#include "core/json/Secrets.h"
#include "core/text/CommonText.h"
#include "platform/base/CallStack.h"
#include "platform/base/Strings.h"

namespace casino {

JSON::JSON(std::string_view jsonString)
{
    if (CommonText::IsNullOrWhiteSpace(jsonString)) {
        logError("Null or empty JSON sent. Stack: " + replaceAll(callStack(), "\n", " -> "));
        return;
    }

    try {
        document = readJsonText(jsonString);
    } catch (const std::exception& failure) {
        // Bad text from outside is an error of the sender's, not a fault of the game's.
        logError("Bad JSON string in JSON constructor: " + maskSecrets(jsonString));
        logError(failure.what());
        return;
    }

    // Text such as "[1, 2]" parses, but its root is no object, so jsonDict stays null and
    // isValid() is false.
    if (document->root.isObject())
        jsonDict = &document->root;
    else
        logError("Invalid JSON: " + maskSecrets(jsonString));
}

JSON::JSON(Shared<JsonDocument> document, const JsonNode* object)
    : document(std::move(document))
    , jsonDict(object)
{
}

Shared<JSON> JSON::parse(std::string_view jsonString)
{
    return makeShared<JSON>(jsonString);
}

Shared<JSON> JSON::fromBinary(std::string_view bytes)
{
    try {
        if (bytes.empty())
            logError("Null or empty bytes sent");
        else if (Shared<JSON> json = JsonBinaryReader::binaryToJson(bytes))
            return json;
        else
            logError("Invalid JSON byte array");
    } catch (const std::exception& failure) {
        logError(std::string("Bad JSON byte array in JSON constructor: ") + failure.what());
    }
    // Every failure above ends here, so callers get a handle to an object that is not valid, not
    // an empty handle.
    return makeShared<JSON>(nullptr, nullptr);
}

bool JSON::hasKey(std::string_view key) const
{
    return jsonDict && jsonDict->find(key);
}

List<std::string> JSON::getKeyList() const
{
    List<std::string> keys;
    if (jsonDict) {
        for (const JsonMember& member : jsonDict->members())
            keys.emplace_back(member.name);
    }
    return keys;
}

const JsonNode* JSON::getObject(std::string_view key) const
{
    if (!jsonDict)
        return nullptr;

    const JsonNode* node = jsonDict->find(key);
    // The whole key is tried first, so a member really named "a.b" wins over b inside a. Once a
    // part is missing, the rest of the path stays null.
    if (!node && containsText(key, ".")) {
        node = jsonDict;
        for (const std::string& part : split(key, '.'))
            node = node ? node->find(part) : nullptr;
    }
    // A stored null counts as missing, so the getters fall back to their defaults.
    return node && !node->isNull() ? node : nullptr;
}

Shared<JSON> JSON::getJSON(std::string_view key) const
{
    return wrap(getObject(key));
}

Shared<JSON> JSON::wrap(const JsonNode* node) const
{
    return node && node->isObject() ? makeShared<JSON>(document, node) : nullptr;
}

} // namespace casino
