#include "platform/net/LinkOpener.h"

#include "platform/base/Log.h"
#include "platform/base/Reset.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string_view>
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
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const size_t end = std::min(folders.find(':'), folders.size());
        const std::string folder(folders.substr(0, end));
        if (!folder.empty() && access((folder + "/" + opener).c_str(), X_OK) == 0)
            return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
}

void LinkOpener::reset()
{
    toldOfNoOpener = false;
}

} // namespace platform
