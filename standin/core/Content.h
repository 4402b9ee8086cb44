#pragma once

#include "standin/core/Prelude.h"

namespace standin {

/// Throws a Fault that names the file when it is missing or malformed.
DataNode readDataFile(const std::string& path);

/// The static data that the server works from: every feature's tables, the texts and the machine records.
class Content {
public:
    explicit Content(std::string folder);

    /// Lays tables over those read from the files. Unlike the files' arrays, these replace what is there.
    void overrideTables(const DataNode& overlay);

    const std::string& folder() const { return root; }
    /// A section of the merged tables, such as "global", "live_data" or "settings".
    const DataNode& table(std::string_view section) const { return tables[section]; }
    const DataNode& setting(std::string_view key) const { return table("settings")[key]; }
    /// Whether the login data puts every player in the experiment, by its variable "enabled".
    bool isInExperiment(std::string_view name) const;
    /// The item of a global table whose "key_name" is the key, or a null node.
    const DataNode& globalItem(std::string_view tableName, std::string_view key) const;
    /// The machine records by key.
    const DataNode& machines() const { return table("machines"); }
    /// Every text as a "key" and its "contents".
    DataNode messages() const;
    /// Seven digits that change whenever served data may have, since clients cache by them.
    std::string dataVersion() const;

private:
    DataNode read(const std::string& path);

    std::string root;
    DataNode tables;
    List<DataNode> textFiles;
    uint32_t fingerprint = 0;
};

} // namespace standin
