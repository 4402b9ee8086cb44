#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace casino {
namespace {

// A player who starts the game where there is no screen must learn why at once, and scripts must see it fail.
TEST(NoDisplay, TheGameSaysSoInOneLineAndFails)
{
    const std::string game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "casino";
    ASSERT_TRUE(std::filesystem::exists(game));
    const std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME=\"$(mktemp -d)\" '" + game + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[512];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, read);
    const int status = pclose(pipe);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(output, "Cannot open a window: there is no display.\n");
}

} // namespace
} // namespace casino
