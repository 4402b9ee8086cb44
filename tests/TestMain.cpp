#include <gmock/gmock.h>

#include <cstdlib>
#include <string_view>

// The runner takes its share of a divided run from the environment alone; these let a run be divided from its command
// line too, as `--gtest_shard_index=2 --gtest_total_shards=5`, where the runner would print its help and run nothing.
int main(int argc, char** argv)
{
    static constexpr std::pair<std::string_view, const char*> division[] = {
        {"--gtest_shard_index=", "GTEST_SHARD_INDEX"}, {"--gtest_total_shards=", "GTEST_TOTAL_SHARDS"}};
    int kept = 1;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument(argv[at]);
        bool taken = false;
        for (const auto& [flag, variable] : division) {
            if (argument.starts_with(flag)) {
                setenv(variable, argv[at] + flag.size(), 1);
                taken = true;
            }
        }
        if (!taken)
            argv[kept++] = argv[at];
    }
    argv[kept] = nullptr;
    argc = kept;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
