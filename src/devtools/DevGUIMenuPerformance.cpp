/*
 * Draws the performance page, a page of camera switches and a page that refreshes the
 * watch-to-earn data. The performance page changes the frame rate limit, switches all enabled
 * cameras off and on again, and rebuilds its statistics text in every pass from the device, the
 * process and the live textures. The costlier walk through the scene's renderers joins in only
 * while extra information is on. The camera switches of both pages act on the same cameras, so
 * each page shows or undoes what the other did.
 */
#include "devtools/DevGUIMenuPerformance.h"

#include "app/Glb.h"
#include "app/native/ZEZidozi.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/device/Process.h"
#include "platform/gui/Gui.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SkinnedMesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "server/Server.h"
#include "server/actions/PlayerAction.h"
#include "store/rewards/WatchToEarn.h"
#include "ui/MobileUIUtil.h"

#include <algorithm>
#include <set>

namespace casino {

namespace {

// The limit's value for no limit at all. It lies below every real rate, so the two step functions
// must test for it before they compare or add.
constexpr int unlimited = -1;
constexpr int fullRate = 60;
constexpr int rateStep = 5;
constexpr double bytesPerMegabyte = 1048576;
constexpr int listedTextures = 50;
constexpr size_t statisticsCapacity = 512;
constexpr float gap = 10;
constexpr const char* runtimeVersion = "Lucky Reels platform 1";

std::string onOffText(bool isOn)
{
    return DevGUIMenu::onOff[isOn ? 1 : 0];
}

// Tests the reference first, as the other calls need a live renderer. One that is enabled on an
// inactive object, or is out of view, does not count.
bool isShown(const Ref<Renderer>& renderer)
{
    return renderer && renderer->isEnabled() && renderer->sceneObject()->isActive() && renderer->isVisible();
}

void forceMemoryWarning()
{
    // The handler is found by its name in the scene and called by message, so renaming the object
    // or its method would break the button; a missing object is logged.
    const Ref<SceneObject> handler = Scenes::find("MemoryWarningHandler");
    if (!handler) {
        logError("Unable to find MemoryWarningHandler game object. Check your persistent objects.");
        return;
    }
    handler->sendMessage("onMemoryWarning", std::string());
    logWarning("Just forced a memory cleanup.");
}

} // namespace

REGISTER_DEVGUI_MENU(DevGUIMenuPerformance);
REGISTER_DEVGUI_MENU(DevGUIMenuRendering);
REGISTER_DEVGUI_MENU(DevGUIMenuRefreshableData);

// Takes five off but stops at 5: 60 gives 55 and 7 gives 5. A rate of 5 or less is returned as it
// is, so 1 stays 1. From unlimited the first step down is to 60.
int DevGUIMenuPerformance::lowerFrameRate(int rate)
{
    if (rate == unlimited)
        return fullRate;
    return rate > rateStep ? std::max(rateStep, rate - rateStep) : rate;
}

// Adds five up to 60: 55 gives 60, and so does 58. From 60 the next step is unlimited, which then
// stays as it is.
int DevGUIMenuPerformance::raiseFrameRate(int rate)
{
    if (rate == unlimited)
        return rate;
    return rate < fullRate ? std::min(fullRate, rate + rateStep) : unlimited;
}

void DevGUIMenuPerformance::drawGuts()
{
    {
        const Gui::Row row;
        if (Gui::button("Extra Info: " + onOffText(doRenderInfo)))
            doRenderInfo = !doRenderInfo;
        // The list of disabled cameras doubles as the flag: while it exists, rendering is off.
        if (Gui::button("Rendering: " + onOffText(!disabledCameras)))
            toggleCameras();
        if (Gui::button("MemWarn"))
            forceMemoryWarning();
        if (Gui::button("LogBiggest"))
            logInfo(getTextureList());
    }
    Gui::space(gap);
    {
        const Gui::Row row;
        // Read back from the screen in each pass, so the label also follows a limit that was set
        // elsewhere.
        const int rate = Screen::targetFrameRate();
        Gui::label(formatText("Framerate limit: {0}", rate == unlimited ? "Unlimited" : formatText("{0} FPS", rate)),
            {.minWidth = 250});
        if (Gui::button("-5"))
            Screen::setTargetFrameRate(lowerFrameRate(rate));
        if (Gui::button("+5"))
            Screen::setTargetFrameRate(raiseFrameRate(rate));
        // The steps down stop at 5, so a limit of 1 needs a button of its own; +5 then leads from
        // 1 to 6.
        if (Gui::button("1"))
            Screen::setTargetFrameRate(1);
    }
    Gui::space(gap);
    {
        const Gui::Row row;
        Gui::label("isCrappyDevice: " + onOffText(MobileUIUtil::isCrappyDevice()));
        Gui::label("isSlowDevice: " + onOffText(MobileUIUtil::isSlowDevice()));
    }
    buildStatistics();
    // Shown only: it is made anew in every pass.
    Gui::textArea(statString, {.height = scaled(260)});
}

void DevGUIMenuPerformance::buildStatistics()
{
    const DeviceFacts& device = Device::facts();
    // The text is a member that is emptied and refilled, so its buffer can serve again in the next
    // pass instead of being allocated each time.
    statString.clear();
    statString.reserve(statisticsCapacity);
    statString += formatText("Client Version: '{0}'\n", Glb::clientVersion());
    statString += formatText("Client Runtime Version: '{0}'\n", runtimeVersion);
    statString += device.operatingSystem;
    statString += formatText("\n{0} (x{1}) {2}MB", device.processorType, device.processorCount, device.memoryMegabytes);
    statString += formatText("\n{0} {1} {2}MB (shader level {3})", device.graphics.vendor, device.graphics.name,
        device.graphics.memoryMegabytes, device.graphics.shaderLevel);
    statString +=
        formatText("\nScreen resolution: {0}x{1} @ {2}Hz", Screen::width(), Screen::height(), Screen::refreshRate());
    statString +=
        formatText("\n\nHeap size: {0:0.0} MB", static_cast<double>(Process::usedHeapBytes()) / bytesPerMegabyte);
    statString += formatText("\n{0}", textureStats());
    statString += formatText("\n Memory size: {0}", ZEZidozi::GetMemoryResidentBytes());
    statString += formatText("\nMemory warnings: {0}", memoryWarningCount);
    // The extra part searches the whole scene for renderers and touch areas, which would burden
    // every pass, so it is added on request only.
    if (doRenderInfo)
        statString += formatText("\n{0}\n\n{1}", getExtraInfo(), Server::getInfoString());
}

std::string DevGUIMenuPerformance::textureStats()
{
    const List<Texture::Report> textures = Texture::liveTextures();
    // In 64 bits: the textures of a long visit can pass 2 GiB.
    int64_t bytes = 0;
    for (const Texture::Report& texture : textures)
        bytes += texture.bytes;
    // The division is done in floating point to keep the decimal: 1572864 bytes show as 1.5 MB.
    return formatText("{0} textures; {1:0.0} MB  ", textures.count(), static_cast<double>(bytes) / bytesPerMegabyte);
}

std::string DevGUIMenuPerformance::getTextureList()
{
    List<Texture::Report> textures = Texture::liveTextures();
    // Largest first; textures of equal size keep the order in which they were reported.
    std::ranges::stable_sort(textures, std::ranges::greater(), &Texture::Report::bytes);
    std::string list = "LARGEST TEXTURES:\n";
    // With fewer than 50 textures the list simply holds them all.
    for (int i = 0; i < std::min(textures.count(), listedTextures); ++i) {
        const Texture::Report& texture = textures[i];
        list += formatText("Name: {0} ({1}x{2}), {3:N0} bytes\n", texture.name, texture.size.width, texture.size.height,
            texture.bytes);
    }
    return list;
}

std::string DevGUIMenuPerformance::getExtraInfo()
{
    int renderedObjects = 0;
    int activeBones = 0;
    std::set<const Material*> materials;
    for (const Ref<MeshRenderer>& renderer : Scenes::findComponents<MeshRenderer>()) {
        // Materials are gathered before the test for visibility, so their count includes hidden
        // renderers, while objects and bones count only what is shown. The set holds addresses, so
        // a material shared by three renderers counts once.
        for (const Shared<Material>& material : renderer->materials())
            materials.insert(material.get());
        if (!isShown(renderer))
            continue;
        ++renderedObjects;
        if (const Ref<SkinnedMesh> skinned = renderer.as<SkinnedMesh>()) {
            // A skinned mesh adds a second time to the object count: one plain mesh and one
            // skinned mesh with 40 bones give 3 objects and 40 bones.
            ++renderedObjects;
            activeBones += skinned->bones.count();
        }
    }
    int activeColliders = 0;
    // The condition adds 1 or 0, so only enabled areas on active objects count.
    for (const Ref<TouchArea>& collider : Scenes::findComponents<TouchArea>())
        activeColliders += collider->isEnabled() && collider->sceneObject()->isActive();

    std::string info;
    info.reserve(256);
    info += formatText("\nTotal rendered polygons: {0}", 0);
    info += formatText("\nRendered objects: {0}", renderedObjects);
    info += formatText("\nActive bones: {0}", activeBones);
    info += formatText("\nActive colliders: {0}", activeColliders);
    info += formatText("\nMaterial Count: {0}", static_cast<int>(materials.size()));
    info += formatText("\nTexture Count: {0}", Texture::liveTextures().count());
    return info;
}

void DevGUIMenuPerformance::toggleCameras()
{
    // Turns on only the cameras that this switch turned off, so one that was off before stays off.
    // A camera may have gone with its scene in the meantime, hence the test of each reference.
    if (disabledCameras) {
        for (const Ref<Camera>& camera : *disabledCameras) {
            if (camera)
                camera->setEnabled(true);
        }
        // Dropping the list marks rendering as on again; without this the next press would restore
        // once more instead of switching off.
        disabledCameras.reset();
        return;
    }
    // Made before the search, so that rendering counts as off even when no camera was enabled. A
    // camera that appears later is not touched, as the search runs only at the press.
    disabledCameras.emplace();
    for (const Ref<Camera>& camera : Scenes::findComponents<Camera>()) {
        if (camera->isEnabled()) {
            camera->setEnabled(false);
            disabledCameras->push_back(camera);
        }
    }
}

void DevGUIMenuRendering::drawGuts()
{
    // Cameras on inactive objects are listed too. A camera turned off by the performance page
    // shows as off here, and turning it on here leaves it in that page's list.
    for (const Ref<Camera>& camera : Scenes::findComponents<Camera>(Include::Inactive))
        camera->setEnabled(Gui::toggle(camera->isEnabled(), camera->sceneObject()->name()));
}

void DevGUIMenuRefreshableData::drawGuts()
{
    const Gui::Row row;
    // Shows the count held at the time of the pass. The button asks for the inventory and its ttl
    // together, so that the two are refreshed in one request.
    Gui::label(formatText("Watch to Earn Inventory: {0}", WatchToEarn::inventory));
    if (Gui::button("Refresh"))
        PlayerAction::refreshData({"mobile_w2e_inventory", "mobile_w2e_inventory_ttl"});
}

} // namespace casino
