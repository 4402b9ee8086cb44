/*
 * Finds the desktop's opener on the search path and starts it as a separate process, with the
 * address as its only argument. The search is made anew for every call, so a changed path takes
 * effect at once.
 */
#include "platform/net/LinkOpener.h"

#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace platform {

namespace {

constexpr const char* opener = "xdg-open";
// Atomic, so that of several threads that find no opener only one logs it.
std::atomic<bool> toldOfNoOpener = false;
std::optional<std::string> searchPath;

/// The opener's full name in the first folder of the search path that holds it, as a shell would find it.
std::optional<std::string> findOpener()
{
    const char* environmentPath = searchPath ? nullptr : std::getenv("PATH");
    // A set searchPath wins even when it is empty, which gives no folders and so no opener; an
    // unset PATH does the same.
    const std::string folders = searchPath ? *searchPath : environmentPath ? environmentPath : "";
    for (const std::string& folder : split(folders, ':', EmptyParts::Drop)) {
        std::string program = folder + "/" + opener;
        if (access(program.c_str(), X_OK) == 0)
            return program;
    }
    return std::nullopt;
}

} // namespace

REGISTER_SHUTDOWN(LinkOpener::reset);

bool LinkOpener::open(const std::string& address)
{
    std::optional<std::string> program = findOpener();
    pid_t child = 0;
    if (program) {
        // posix_spawn() wants writable strings, hence the copy. No shell is involved, so
        // characters such as '&' in the address keep their plain meaning.
        std::string argument = address;
        char* const arguments[] = {program->data(), argument.data(), nullptr};
        // A program that was found but cannot be started is treated like a missing one.
        if (posix_spawn(&child, program->c_str(), nullptr, nullptr, arguments, environ) != 0)
            program.reset();
    }
    if (!program) {
        if (!toldOfNoOpener.exchange(true))
            logInfo(std::string("Found no program to open links (") + opener + "), so none is opened");
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // Says that the opener was started, not that it showed the page; its exit status is not looked
    // at.
    return true;
}

bool LinkOpener::isAvailable()
{
    return findOpener().has_value();
}

void LinkOpener::lookAlong(std::optional<std::string> folders)
{
    searchPath = std::move(folders);
}

void LinkOpener::reset()
{
    // Lets the message appear again; folders set by lookAlong() stay in force.
    toldOfNoOpener = false;
}

} // namespace platform
