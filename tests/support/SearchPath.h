#pragma once

#include "platform/base/Files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace casino {

/// Programs are looked for in a folder of its own alone while it lives, which holds only those that it is given and
/// goes with it.
class SearchPath {
public:
    SearchPath()
        : folder(platform::Files::makeTemporaryFolder().value())
        , saved(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        setenv("PATH", folder.c_str(), 1);
    }
    ~SearchPath()
    {
        setenv("PATH", saved.c_str(), 1);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

    /// Puts a program of that name in the folder, which does nothing and succeeds.
    void addProgram(const std::string& name) const
    {
        const std::string program = folder + "/" + name;
        std::ofstream(program) << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    }

private:
    std::string folder;
    std::string saved;
};

} // namespace casino
