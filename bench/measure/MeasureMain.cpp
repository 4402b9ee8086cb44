// Measures the game against its goals and prints the table: `./check bench` runs it on the release build.
#include "bench/measure/Figures.h"
#include "bench/measure/StartupRun.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

/// Each test takes its figures in a run of its own, and the load is read as it begins.
class RunStarts : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { casino::measure::startRun(); }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--startup")
        return casino::measure::runStartup(argv[2], std::nullopt);
    if (argc == 4 && std::string_view(argv[1]) == "--startup-window")
        return casino::measure::runStartup(argv[2], platform::Window::rendererNamed(argv[3]).value());
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RunStarts);
    const int status = RUN_ALL_TESTS();
    casino::measure::printFigures();
    return status;
}
