#include "platform/device/OtherApps.h"

#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/Reset.h"
#include "platform/device/Device.h"
#include "platform/device/StoreSheet.h"
#include "platform/storage/Resources.h"

namespace platform {

namespace {

bool isLoaded = false;

std::string installsFile()
{
    const std::string folder = Device::filesFolder();
    return folder.empty() ? std::string() : Files::joinPath(folder, "other_apps.json");
}

/// The apps installed from the device's store in earlier runs, once the device has its files.
void load(OtherApps& apps)
{
    const std::string path = installsFile();
    if (path.empty())
        return;
    isLoaded = true;
    const auto text = Files::read(path);
    if (!text)
        return;
    try {
        const DataNode saved = DataNode::parse(*text);
        for (const DataNode& package : saved["installed"].items())
            apps.installed.set(package.asString(), true);
    } catch (const std::exception& error) {
        logError(std::string("The device's installed apps could not be read: ") + error.what());
    }
}

void save(const std::string& package)
{
    const std::string path = installsFile();
    if (path.empty())
        return;
    DataNode saved = DataNode::object({{"installed", DataNode::array()}});
    if (const auto text = Files::read(path)) {
        try {
            saved = DataNode::parse(*text);
        } catch (const std::exception&) {
        }
    }
    saved["installed"].push(package);
    if (!Files::write(path, saved.toText()))
        logError("The device's installed apps could not be written");
}

} // namespace

static void forgetOtherApps()
{
    OtherApps::current() = {};
    isLoaded = false;
}

REGISTER_SHUTDOWN(forgetOtherApps);

OtherApps& OtherApps::current()
{
    static OtherApps apps;
    if (!isLoaded)
        load(apps);
    return apps;
}

bool OtherApps::installFromStorePage(const std::string& address)
{
    const std::string page = address.substr(0, address.find_first_of("?#"));
    const Shared<const DataNode> table = Resources::data("device/store_apps");
    if (!table)
        return false;
    for (const DataNode& app : (*table)["apps"].items()) {
        if (app["page"].asString() != page)
            continue;
        const std::string package = app["package"].asString();
        // An app that is there already only opens its page.
        if (!current().installed.valueOr(package, false)) {
            StoreSheet::openInstall(app["title"].asString(), [package] {
                current().installed.set(package, true);
                save(package);
            });
        }
        return true;
    }
    return false;
}

} // namespace platform
