// The game's JSON, in its text and its binary form, and the SDK's own codec.
#include "core/json/JSON.h"
#include "platform/base/Fault.h"
#include "sdk/json/Json.h"
#include "sdk/util/Exception.h"
#include "tests/fuzz/targets/FuzzTarget.h"

namespace casino::fuzz {

namespace {

/// Reads every member in each way that server data is read, which walks the whole tree.
void readEverything(const Shared<JSON>& json, int depth = 0)
{
    if (!json || !json->isValid() || depth > 64)
        return;
    for (const std::string& key : json->getKeyList()) {
        json->getString(key);
        json->getLong(key);
        json->getDouble(key);
        json->getBool(key);
        json->getStringArray(key);
        json->getLongArray(key);
        json->getStringStringDict(key);
        json->getRetardedJsonList(key);
        for (const Shared<JSON>& element : json->getJsonArray(key))
            readEverything(element, depth + 1);
        readEverything(json->getJSON(key), depth + 1);
    }
}

/// What the writer makes of a value, the reader must read back as the same value.
void requireStableText(const Shared<JSON>& json)
{
    const std::string text = json->ToString();
    const Shared<JSON> again = JSON::parse(text);
    require(again->isValid(), "the game's JSON reads back what it writes");
    require(again->ToString() == text, "the game's JSON writes what it read back unchanged");
}

void requireBinaryRoundTrip(const Shared<JSON>& json)
{
    std::string bytes;
    try {
        bytes = json->toBinary(JSON::Format::UTF8, "");
    } catch (const Fault&) {
        return; // a text that cannot be encoded is refused
    }
    const Shared<JSON> again = JSON::fromBinary(bytes);
    require(again->isValid(), "the binary form reads back what it writes");
    require(again->ToString() == json->ToString(), "the binary form keeps every value");
}

} // namespace

FUZZ_TARGET(game_json)
{
    prepareEngine();
    const Shared<JSON> json = JSON::parse(bytes);
    if (!json->isValid())
        return;
    readEverything(json);
    requireStableText(json);
    requireBinaryRoundTrip(json);
}

FUZZ_TARGET(binary_json)
{
    prepareEngine();
    const Shared<JSON> json = JSON::fromBinary(bytes);
    if (!json->isValid())
        return;
    readEverything(json);
    requireBinaryRoundTrip(json);
}

FUZZ_TARGET(sdk_json)
{
    sdk::Json::tryDeserializeObject(bytes);
    sdk::JsonValue value;
    try {
        value = sdk::Json::Deserialize(bytes);
    } catch (const sdk::FormatException&) {
        return;
    } catch (const sdk::OverflowException&) {
        return;
    }
    const std::string text = sdk::Json::Serialize(value);
    require(sdk::Json::Serialize(sdk::Json::Deserialize(text)) == text, "the SDK's JSON reads back what it writes");
    sdk::Json::SerializeHumanReadable(value);
}

} // namespace casino::fuzz
