/*
 * Keeps settings in one map shared by the whole program and copies it to a JSON file. The typed
 * getters and setters go through get() and set(), which file a value under the name of its kind. A
 * change only raises a flag; save() then writes the whole map, and open() replaces the map with
 * what another file holds.
 */
#include "platform/storage/Settings.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"

namespace platform::Settings {

namespace {

// Each value is stored as {"<kind>": value}, since JSON alone does not tell 1 from 1.0.
OrderedMap<std::string, DataNode> values;
std::string file;
bool changed = false;

const DataNode& get(std::string_view key, std::string_view kind)
{
    static const DataNode none;
    const DataNode* stored = values.find(key);
    return stored ? stored->get(kind) : none;
}

void set(std::string_view key, const char* kind, DataNode value)
{
    // An equal value of the same kind leaves the flag alone, so it causes no write. Setting the
    // int 3 over a stored float 3 does replace it, because get() finds nothing under "int".
    if (get(key, kind) == value)
        return;
    values.set(key, DataNode::object({{kind, std::move(value)}}));
    changed = true;
}

} // namespace

std::string getString(std::string_view key, std::string_view fallback)
{
    return get(key, "string").asString(fallback);
}

int getInt(std::string_view key, int fallback)
{
    return get(key, "int").asInt(fallback);
}

float getFloat(std::string_view key, float fallback)
{
    return get(key, "float").asFloat(fallback);
}

void setString(std::string_view key, std::string_view value)
{
    set(key, "string", value);
}

void setInt(std::string_view key, int value)
{
    set(key, "int", value);
}

void setFloat(std::string_view key, float value)
{
    set(key, "float", value);
}

bool has(std::string_view key)
{
    return values.contains(key);
}

List<std::string> keys()
{
    return values.keys();
}

void remove(std::string_view key)
{
    // The |= keeps an earlier unsaved change pending when this key turns out not to exist.
    changed |= values.remove(key);
}

void removeAll()
{
    values.clear();
    changed = true;
}

void save()
{
    if (!std::exchange(changed, false) || file.empty())
        return;
    DataNode document = DataNode::object();
    for (const auto& [key, value] : values)
        document.members().emplace_back(key, value);
    if (!Files::write(file, document.toText()))
        logError("Could not write the settings to " + file);
}

void open(std::string path)
{
    file = std::move(path);
    // Changes not yet saved to the previous file are dropped here, so save() has to come first if
    // they matter.
    values.clear();
    changed = false;

    const std::optional<std::string> text = file.empty() ? std::nullopt : Files::read(file);
    if (!text)
        return;
    try {
        const DataNode document = DataNode::parse(*text);
        for (const auto& [key, value] : document.members())
            values.set(key, value);
    } catch (const Fault& fault) {
        // The file holds the player's account, so it is kept for rescue instead of being overwritten.
        Files::write(file + ".damaged", *text);
        logError("The settings in " + file + " are damaged and were set aside: " + fault.what());
    }
}

} // namespace platform::Settings
