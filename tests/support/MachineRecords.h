#pragma once

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"

#include <string>
#include <utility>

namespace casino {

/// Every machine's record as its folder holds it, with the machine's key, in the order of the folders.
inline List<std::pair<std::string, DataNode>> machineRecords()
{
    List<std::pair<std::string, DataNode>> records;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const std::optional<std::string> text = Files::read(Resources::folder() + "/machines/" + key + "/machine.json");
        if (text)
            records.push_back({key, DataNode::parse(*text)});
    }
    return records;
}

} // namespace casino
