#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/base/Reset.h"

#include <optional>
#include <string>

namespace platform {
class DataNode;
}

/// The built-in content, by path below the content folder. A path can never lead out of it.
namespace platform::Resources {

/// The folder "content" beside the program.
const std::string& folder();

/// The file at that path, as it stands or with ".json" or ".txt" added; failing that, what data() has, as JSON text.
std::optional<std::string> read(const std::string& path);
bool exists(const std::string& path);

/// The JSON resource at a path given without its ending, parsed once. Empty if there is none; a Fault that names the
/// file if it is broken.
Shared<const DataNode> data(const std::string& path);
/// The same, but a document that is not kept already is parsed for this caller alone and let go with its handle: for
/// walks over many documents that each read once, such as every machine's record, which would otherwise all stay.
Shared<const DataNode> dataWithoutKeeping(const std::string& path);

/// The paths, without the ending, of the JSON resources at any depth below a folder: for tables that are gathered from
/// one file for each feature.
List<std::string> listData(const std::string& folder);

/// Adds or replaces a JSON resource until the engine ends.
void put(const std::string& path, DataNode data);
/// Lets go of the parsed resources whose paths start so, to be read or made again when next asked for; those that
/// put() gave stay. Handles to them stay valid.
void forget(const std::string& pathPrefix);

/// Makes JSON resources that have no file, such as a machine's scenes from its record. It gives nothing for a path
/// that is not its own.
using Provider = std::optional<DataNode> (*)(const std::string& path);
bool addProvider(Provider provider);

} // namespace platform::Resources

#define REGISTER_RESOURCE_PROVIDER(function)                                                                           \
    [[maybe_unused]] static const bool PLATFORM_UNIQUE(provider) = ::platform::Resources::addProvider(function)
