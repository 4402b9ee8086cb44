#include "platform/net/LinkOpener.h"

#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

namespace platform {

namespace {

constexpr const char* opener = "xdg-open";
std::atomic<bool> toldOfNoOpener = false;

} // namespace

REGISTER_SHUTDOWN(LinkOpener::reset);

bool LinkOpener::open(const std::string& address)
{
    std::string program = opener;
    std::string argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        if (!toldOfNoOpener.exchange(true))
            logInfo(std::string("Found no program to open links (") + opener + "), so none is opened");
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

bool LinkOpener::isAvailable()
{
    // posix_spawnp looks along the same path.
    const char* path = std::getenv("PATH");
    return std::ranges::any_of(split(path ? path : "", ':', EmptyParts::Drop),
        [](const std::string& folder) { return access((folder + "/" + opener).c_str(), X_OK) == 0; });
}

void LinkOpener::reset()
{
    toldOfNoOpener = false;
}

} // namespace platform
