/*
 * Answers questions about the device from its stored facts and process data, and turns actions
 * meant for other apps into entries of the shared request list. Web links go through ExternalLinks
 * instead, and contacts are sent back as a message to a scene object. The calls at the end have no
 * effect beyond a log line.
 */
#include "app/native/ZEZidozi.h"

#include "app/Glb.h"
#include "core/json/JSON.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/OtherApps.h"
#include "platform/device/Process.h"
#include "platform/net/ExternalLinks.h"
#include "platform/scene/Scenes.h"
#include <algorithm>

namespace casino {

namespace {

// In characters, counted after trimming but with any punctuation still in place: "611" and
// "123456" are left out, "1234567" is kept.
constexpr size_t longestServiceNumber = 6;

// Keeps commas, because ComposeSMS() passes a whole list and still has to split it.
std::string bareNumber(std::string number)
{
    std::erase_if(
        number, [](char character) { return std::string_view("()- +").find(character) != std::string_view::npos; });
    return number;
}

/// Empty for an entry that is no person's.
std::string contactAsJson(const Contact& contact)
{
    const std::string name = trim(contact.name);
    const std::string number = trim(contact.number);
    if (containsText(name, "#") || number.size() <= longestServiceNumber)
        return {};

    // Only the first blank splits the name: "Ann Mary Lee" gives first "Ann" and last "Mary Lee".
    // Without a blank the whole name is the first name and the last name is empty.
    const size_t blank = name.find(' ');
    const std::string last = blank == std::string::npos ? "" : name.substr(blank + 1);
    return JSON::createJsonString("", JsonFields{{"first", name.substr(0, blank)}, {"last", last}, {"mobile", number}});
}

} // namespace

std::string ZEZidozi::GetBundleVersion()
{
    return Glb::clientVersion();
}

std::string ZEZidozi::GetDeviceConstant(Text key)
{
    std::string value;
    if (key == "MODEL")
        value = Device::facts().model;
    else if (key == "MANUFACTURER")
        value = Device::facts().manufacturer;
    return value.empty() ? "NA" : value;
}

std::string ZEZidozi::GetPreferredLanguage()
{
    return Device::facts().language.empty() ? "English" : Device::facts().language;
}

uint32_t ZEZidozi::GetMemoryResidentBytes()
{
    uint64_t bytes = 0;
    guarded("ZEZidozi.GetMemoryResidentBytes", [&] { bytes = Process::residentBytes(); });
    // Clamped because a plain cast would wrap: 5 GiB would be reported as 1 GiB.
    return static_cast<uint32_t>(std::min<uint64_t>(bytes, UINT32_MAX));
}

int64_t ZEZidozi::SystemUpTime()
{
    return Process::millisecondsSinceBoot();
}

bool ZEZidozi::IsSpecifiedAppInstalled(Text packageName)
{
    // An app can be listed and yet be switched off, so both the entry and its value count.
    const bool* isEnabled = OtherApps::current().installed.find(packageName);
    return isEnabled && *isEnabled;
}

void ZEZidozi::ReturnToHomescreen()
{
    OtherApps::current().requests.push_back({.action = AppRequest::Action::GoHome});
}

void ZEZidozi::OpenWebView(Text url, bool)
{
    ExternalLinks::open(url);
}

void ZEZidozi::ComposeSMS(Text to, Text message)
{
    // "555-0100, 555-0101," becomes "5550100;5550101": the punctuation goes first, then commas
    // turn into semicolons, and the one left at the end is cut off.
    const std::string numbers = trimEnd(replaceAll(bareNumber(to), ",", ";"), ";");
    OtherApps::current().requests.push_back({.address = "smsto:" + numbers, .extras = {{"sms_body", message}}});
}

void ZEZidozi::GetContacts(Text callbackObject, Text callbackMethod)
{
    // Works on a copy, so sorting leaves the device's own list in its order. Sorting by the
    // upper-case name ignores case, and contacts with equal names keep their order.
    List<Contact> contacts = OtherApps::current().contacts;
    std::ranges::stable_sort(contacts, {}, [](const Contact& contact) { return toUpper(contact.name); });

    List<std::string> entries;
    for (const Contact& contact : contacts) {
        if (std::string entry = contactAsJson(contact); !entry.empty())
            entries.push_back(std::move(entry));
    }
    // The receiver gets an empty text when the phone has no contacts at all, but "[]" when it has
    // some and each was filtered out. If no object has that name, nothing is sent.
    if (const Ref<SceneObject> receiver = Scenes::find(callbackObject))
        receiver->sendMessage(callbackMethod, contacts.empty() ? "" : "[" + join(entries, ",") + "]");
}

void ZEZidozi::ForceCrash()
{
    Process::crash();
}

void ZEZidozi::ForceObjCException()
{
    Process::crashWithException();
}

void ZEZidozi::MakeSymLink(Text from, Text to)
{
    if (!Process::makeSymbolicLink(from, to))
        logError("ZEZidozi.MakeSymLink: cannot make " + to);
}

void ZEZidozi::ScreenTap(int x, int y, int tapCount)
{
    logInfo(formatText("ScreenTap {0}, {1} count {2}", x, y, tapCount));
}

void ZEZidozi::ComposeMail(Text to, Text subject, Text)
{
    logInfo("ComposeMail " + subject + ", " + to);
}

void ZEZidozi::ComposeMailHtml(Text to, Text subject, Text)
{
    logInfo("ComposeMailHtml " + subject + ", " + to);
}

void ZEZidozi::StoreAnonSession()
{
    logInfo("StoreAnonSession");
}

void ZEZidozi::LoadAnonSession()
{
    logInfo("LoadAnonSession");
}

} // namespace casino
