/*
 * Keeps named player values as text and converts them to the type asked for. Global data first
 * supplies the names that the server keeps, and populateAll then accepts only values under those
 * names, so it has to come second. Other names are kept in the local Settings. Every setValue
 * updates the local copy first, and that step decides whether the server is told as well.
 */
#include "core/data/CustomPlayerData.h"

#include "core/data/GlobalDataReaders.h"
#include "core/data/ServerLink.h"
#include "core/json/JSON.h"
#include "core/json/JsonConversions.h"
#include "platform/base/DateTime.h"
#include "platform/base/Strings.h"
#include "platform/base/Value.h"
#include "platform/engine/Time.h"
#include "platform/storage/Settings.h"

namespace casino {

namespace {

OrderedMap<std::string, Shared<CustomPlayerData>> all;
/// The fields that the server keeps. They outlast a game reset.
List<std::string> validFields;

void forgetCustomFieldNames()
{
    validFields.clear();
}

std::string nowAsText()
{
    return Time::utcNow().toLocalTime().toString();
}

// The local copy holds the text, while the server link is given the value in its own type. A key
// kept in Settings returns false and is not sent.
template <typename T>
void store(const std::string& key, const T& value)
{
    if (CustomPlayerData::setValueLocal(key, toText(value)))
        ServerLink::storeCustomField(key, value);
}

} // namespace

REGISTER_RESET(CustomPlayerData);
REGISTER_SHUTDOWN(forgetCustomFieldNames);

CustomPlayerData::CustomPlayerData(std::string name, std::string updated, std::string val)
    : keyName(std::move(name))
    , lastUpdated(std::move(updated))
    , value(std::move(val))
{
}

void CustomPlayerData::populateFields(const List<Shared<JSON>>& data)
{
    // Names are added to those already known. A repeated name changes nothing, as the list is only
    // asked whether it contains a key.
    for (const Shared<JSON>& field : data) {
        if (const std::string name = field->getString("key_name"); !name.empty())
            validFields.push_back(name);
    }
}

void CustomPlayerData::populateAll(const Shared<JSON>& data)
{
    if (!data)
        return;
    for (const std::string& key : data->getKeyList()) {
        const Shared<JSON> field = data->getJSON(key);
        if (field && validFields.contains(key)) {
            const std::string updated = field->getString("last_updated", nowAsText());
            // A new object replaces the old one, so a pointer obtained from getData earlier keeps
            // showing the earlier value.
            all.set(key, makeShared<CustomPlayerData>(key, updated, field->getString("value")));
        }
    }
}

Shared<CustomPlayerData> CustomPlayerData::getData(const std::string& key, const std::string& defaultValue)
{
    if (const Shared<CustomPlayerData> known = all.valueOr(key))
        return known;

    // The default is stored as the value, so the first caller's default holds for later ones: for
    // a server field without a value, getInt with default 1 and then with default 5 gives 1 both
    // times.
    const Shared<CustomPlayerData> data = all.set(key, makeShared<CustomPlayerData>(key, nowAsText(), defaultValue));
    // Where a key is kept is decided once, when its entry is made. A key read before the field
    // names arrive stays with Settings until populateAll replaces the entry or a reset clears it.
    if (!validFields.contains(key)) {
        data->isPlayerPref = true;
        data->value = Settings::getString(key, defaultValue);
        logWarning("Using PlayerPref value " + data->value + " for key " + key
            + " because the key doesn't exist for CustomPlayerData.");
    }
    return data;
}

std::string CustomPlayerData::getString(const std::string& key, const std::string& defaultValue)
{
    return getData(key, defaultValue)->value;
}

bool CustomPlayerData::getBool(const std::string& key, bool defaultValue)
{
    // The default travels as text and is parsed back like a stored value. It is used again when
    // the stored text does not parse.
    return boolFromServerText(getString(key, toText(defaultValue))).value_or(defaultValue);
}

int CustomPlayerData::getInt(const std::string& key, int defaultValue)
{
    return intFromServerText(getString(key, toText(defaultValue))).value_or(defaultValue);
}

float CustomPlayerData::getFloat(const std::string& key, float defaultValue)
{
    return tryParseFloat(getString(key, toText(defaultValue))).value_or(defaultValue);
}

bool CustomPlayerData::setValueLocal(const std::string& key, const std::string& value)
{
    if (!validFields.contains(key))
        logWarning("CustomPlayerData field " + key + " does not exist in global data.");

    // Makes the entry if there is none, which also settles whether it belongs to Settings.
    // Whatever it held is overwritten next.
    const Shared<CustomPlayerData> data = getData(key, value);
    data->value = value;
    data->lastUpdated = nowAsText();
    if (data->isPlayerPref) {
        Settings::setString(key, value);
        Settings::save();
    }
    return !data->isPlayerPref;
}

void CustomPlayerData::setValue(const std::string& key, bool value)
{
    store(key, value);
}

void CustomPlayerData::setValue(const std::string& key, int value)
{
    store(key, value);
}

void CustomPlayerData::setValue(const std::string& key, float value)
{
    store(key, value);
}

void CustomPlayerData::setValue(const std::string& key, const std::string& value)
{
    store(key, value);
}

// Without this overload a string literal would pick the bool one, since a pointer converts to bool
// ahead of std::string.
void CustomPlayerData::setValue(const std::string& key, const char* value)
{
    store(key, std::string(value));
}

void CustomPlayerData::resetStaticClassData()
{
    // The field names stay, so keys read after a reset are still recognised as the server's.
    all.clear();
}

namespace {

void readCustomDataFields(const Shared<JSON>& data)
{
    CustomPlayerData::populateFields(data->getJsonArray("custom_data_fields"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("CustomPlayerData", readCustomDataFields, "GlobalSkuData");

} // namespace casino
