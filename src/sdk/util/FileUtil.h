#pragma once

#include "platform/base/Regex.h"
#include "sdk/util/Result.h"

namespace sdk::util::FileUtil {

/// Calls `action` with the path of each file that matches the pattern, if there is one: a folder's own files first,
/// then those of its subfolders.
Result<std::string> RecurseFiles(const std::string& folderPath, const std::optional<platform::Regex>& pattern,
    const std::function<void(const std::string&)>& action);

/// Throws when the file cannot be read.
std::string ReadAllBytes(const std::string& path);

} // namespace sdk::util::FileUtil
