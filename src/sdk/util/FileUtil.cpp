#include "sdk/util/FileUtil.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "sdk/util/Exception.h"

#include <filesystem>

namespace sdk::util::FileUtil {

namespace {

void walk(const std::filesystem::path& folder, const std::function<void(const std::string&)>& visit)
{
    std::vector<std::filesystem::path> files;
    std::vector<std::filesystem::path> subfolders;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        (entry.is_directory() ? subfolders : files).push_back(entry.path());

    for (const auto& file : files)
        visit(file.string());
    for (const auto& subfolder : subfolders)
        walk(subfolder, visit);
}

} // namespace

Result<std::string> RecurseFiles(const std::string& folderPath, const std::optional<platform::Regex>& pattern,
    const std::function<void(const std::string&)>& action)
{
    try {
        walk(folderPath, [&](const std::string& path) {
            if (!pattern || pattern->isMatch(path))
                action(platform::replaceAll(path, "\\", "/"));
        });
    } catch (...) {
        return Result<std::string>::Error("Could not recurse files.", {}, {}, ExceptionPtr::current());
    }
    return Result<std::string>::Success();
}

std::string ReadAllBytes(const std::string& path)
{
    std::optional<std::string> bytes = platform::Files::read(path);
    if (!bytes)
        throw Exception("Could not read the file " + path);
    return std::move(*bytes);
}

} // namespace sdk::util::FileUtil
