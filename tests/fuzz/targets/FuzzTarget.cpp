#include "tests/fuzz/targets/FuzzTarget.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

#include <cstdio>
#include <cstdlib>

namespace casino::fuzz {

namespace {

std::vector<FuzzTarget>& registry()
{
    static std::vector<FuzzTarget> targets;
    return targets;
}

} // namespace

const std::vector<FuzzTarget>& fuzzTargets()
{
    return registry();
}

const FuzzTarget* findFuzzTarget(std::string_view name)
{
    for (const FuzzTarget& target : registry()) {
        if (target.name == name)
            return &target;
    }
    return nullptr;
}

void require(bool condition, const char* promise)
{
    if (condition)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

FuzzTargetRegistration::FuzzTargetRegistration(std::string name, std::function<void(std::string_view)> run)
{
    registry().push_back({std::move(name), std::move(run)});
}

void prepareEngine()
{
    // Refusing bad input means logging it, thousands of times a second here.
    platform::LogOutput::setTerminalLevel(platform::LogLevel::Exception);
    // It is left to the end of the process, whose exit would otherwise take it down after the statics that it uses.
    if (!platform::Engine::exists()) {
        new platform::Engine(
            {.seed = 1, .storageFolder = platform::Files::makeTemporaryFolder().value_or(""), .headless = true});
    }
}

} // namespace casino::fuzz
