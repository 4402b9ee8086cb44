#include "tests/support/ChildRun.h"

#include <string_view>

extern char** environ;

namespace casino {

platform::List<std::string> childRunEnvironment(const platform::List<std::string>& extra)
{
    // The runner reads these afresh in every process it starts; the status file is the parent's to touch.
    static constexpr std::string_view division[] = {
        "GTEST_SHARD_INDEX=", "GTEST_TOTAL_SHARDS=", "GTEST_SHARD_STATUS_FILE="};
    platform::List<std::string> variables = extra;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        bool divides = false;
        for (const std::string_view name : division)
            divides = divides || text.starts_with(name);
        if (!divides)
            variables.push_back(std::string(text));
    }
    return variables;
}

} // namespace casino
