#include "standin/core/Content.h"

#include "platform/base/Files.h"
#include "platform/base/Hashes.h"

#include <filesystem>
#include <map>

namespace standin {

namespace {

constexpr uint32_t firstVersion = 1'000'000;
constexpr uint32_t versionCount = 9'000'000;

List<std::string> dataFilesIn(const std::string& folder)
{
    List<std::string> paths;
    for (const std::string& name : Files::fileNames(folder)) {
        if (name.ends_with(".json"))
            paths.push_back(Files::joinPath(folder, name));
    }
    return paths;
}

/// Objects merge and arrays grow, so that several features can add to one table.
void gather(DataNode& target, const DataNode& addition)
{
    if (target.isArray() && addition.isArray()) {
        target.items().append(addition.items());
    } else if (target.isObject() && addition.isObject()) {
        for (const auto& [key, value] : addition.members())
            gather(target[key], value);
    } else {
        target = addition;
    }
}

/// Changes when a file is replaced.
std::string stampOf(const std::string& path)
{
    std::error_code ignored;
    return std::to_string(std::filesystem::last_write_time(path, ignored).time_since_epoch().count());
}

} // namespace

DataNode readDataFile(const std::string& path)
{
    const auto text = Files::read(path);
    if (!text)
        throw Fault("Could not read " + path);
    try {
        return DataNode::parse(*text);
    } catch (const Fault& fault) {
        throw Fault(path + ": " + fault.what());
    }
}

Content::Content(std::string folder)
    : root(std::move(folder))
    // Strips and pay tables are worked out by code, so a new program may serve new data from the same files.
    , fingerprint(crc32Of(stampOf("/proc/self/exe")))
{
    for (const std::string& path : dataFilesIn(root + "/server"))
        gather(tables, read(path));
    if (tables.isNull())
        throw Fault("There are no server tables in " + root);
    for (const std::string& path : dataFilesIn(root + "/text"))
        textFiles.push_back(read(path));
    for (const std::string& key : Files::folderNames(root + "/machines")) {
        const std::string path = root + "/machines/" + key + "/machine.json";
        if (!Files::exists(path))
            continue;
        DataNode record = read(path);
        // How the game lays out a machine's scenes is the game's alone, and some half of each record.
        record.remove("scenes");
        tables["machines"][key] = std::move(record);
    }
}

DataNode Content::read(const std::string& path)
{
    fingerprint = crc32Of(std::to_string(fingerprint) + path + stampOf(path));
    return readDataFile(path);
}

void Content::overrideTables(const DataNode& overlay)
{
    tables.merge(overlay);
    fingerprint = crc32Of(std::to_string(fingerprint) + overlay.toText());
}

bool Content::isInExperiment(std::string_view name) const
{
    const DataNode& enabled = table("login")["irka"][name]["enabled"];
    return enabled.isBool() ? enabled.asBool() : enabled.asString() == "true";
}

const DataNode& Content::globalItem(std::string_view tableName, std::string_view key) const
{
    static const DataNode none;
    for (const DataNode& item : table("global")[tableName].items()) {
        if (item["key_name"].asString() == key)
            return item;
    }
    return none;
}

DataNode Content::messages() const
{
    std::map<std::string_view, const DataNode*> texts;
    for (const DataNode& file : textFiles) {
        for (const auto& [key, text] : file.members())
            texts[key] = &text;
    }
    DataNode messages = DataNode::array();
    for (const auto& [key, text] : texts)
        messages.push(DataNode::object({{"key", key}, {"contents", *text}}));
    return messages;
}

std::string Content::dataVersion() const
{
    return std::to_string(firstVersion + fingerprint % versionCount);
}

} // namespace standin
