#include "platform/net/ExternalLinks.h"

#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/device/OtherApps.h"
#include "platform/engine/Engine.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace platform {

namespace {

List<std::string> openedAddresses;

bool isAcceptable(const std::string& address)
{
    static const List<std::string> schemes = {"http", "https", "mailto", "market", "amzn"};
    const bool hasControlCharacter = std::ranges::any_of(address, [](unsigned char c) { return c < ' '; });
    const size_t colon = address.find(':');
    return !hasControlCharacter && colon != std::string::npos && schemes.contains(toLower(address.substr(0, colon)));
}

bool launchOpener(std::string address)
{
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        logWarning("Found no program to open " + address);
        return false;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace

REGISTER_SHUTDOWN(ExternalLinks::reset);

bool ExternalLinks::open(const std::string& address)
{
    if (!isAcceptable(address)) {
        logWarning("Refused to open the address '" + address + "'");
        return false;
    }
    openedAddresses.push_back(address);
    // The device's store answers the store pages of the apps that it lists, in place of a browser.
    if (OtherApps::installFromStorePage(address))
        return true;
    const bool hasWindow = Engine::exists() && !Engine::current().options().headless;
    return !hasWindow || launchOpener(address);
}

const List<std::string>& ExternalLinks::opened()
{
    return openedAddresses;
}

void ExternalLinks::reset()
{
    openedAddresses.clear();
}

} // namespace platform
