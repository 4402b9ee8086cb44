/*
 * Checks an address, records it, and then offers it first to the device's own store and last to
 * the desktop's opener. The record is shared by the whole process and lasts until reset(), which
 * is also registered to run at shutdown.
 */
#include "platform/net/ExternalLinks.h"

#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "platform/base/Strings.h"
#include "platform/device/OtherApps.h"
#include "platform/engine/Engine.h"
#include "platform/net/LinkOpener.h"

#include <algorithm>

namespace platform {

namespace {

List<std::string> openedAddresses;

bool isAcceptable(const std::string& address)
{
    static const List<std::string> schemes = {"http", "https", "mailto", "market", "amzn"};
    // The unsigned type matters: as a signed char, a UTF-8 byte above 127 would be negative and
    // count as a control character.
    const bool hasControlCharacter = std::ranges::any_of(address, [](unsigned char c) { return c < ' '; });
    const size_t colon = address.find(':');
    // Schemes compare in lower case, so "HTTPS:" passes; an address without a colon is refused.
    return !hasControlCharacter && colon != std::string::npos && schemes.contains(toLower(address.substr(0, colon)));
}

} // namespace

REGISTER_SHUTDOWN(ExternalLinks::reset);

bool ExternalLinks::open(const std::string& address)
{
    if (!isAcceptable(address)) {
        logWarning("Refused to open the address '" + address + "'");
        return false;
    }
    // Recorded before anything tries to open it, so opened() also holds addresses that no program
    // took.
    openedAddresses.push_back(address);
    // The device's store answers the store pages of the apps that it lists, in place of a browser.
    if (OtherApps::installFromStorePage(address))
        return true;
    const bool hasWindow = Engine::exists() && !Engine::current().options().headless;
    // Without an engine or a window, the record alone counts as success.
    return !hasWindow || LinkOpener::open(address);
}

bool ExternalLinks::canOpenWebPages()
{
    return LinkOpener::isAvailable();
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
