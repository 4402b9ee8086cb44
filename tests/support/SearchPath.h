#pragma once

#include "platform/base/Files.h"
#include "platform/net/LinkOpener.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace casino {

/// The link opener looks for its program in a folder of its own alone while it lives, which holds only the programs it
/// is given and goes with it. The process's PATH is left as it is: the game's threads read the environment meanwhile.
class SearchPath {
public:
    SearchPath()
        : folder(platform::Files::makeTemporaryFolder().value())
    {
        platform::LinkOpener::lookAlong(folder);
    }
    ~SearchPath()
    {
        platform::LinkOpener::lookAlong(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

    /// Puts a program of that name in the folder, which does nothing and succeeds. It never reads its own file, which
    /// may be gone with the folder before a shell would have opened it.
    void addProgram(const std::string& name) const
    {
        const std::string program = folder + "/" + name;
        std::ofstream(program) << "#!/bin/true\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

private:
    std::string folder;
};

} // namespace casino
