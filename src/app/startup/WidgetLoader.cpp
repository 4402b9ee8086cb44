/*
 * Builds the panels that lie over the scenes, sets the drawing quality and then loads the start-up
 * logic scene. onCreate does the building and marks the UI root to outlive scene loads, which has
 * to happen before onStart changes the scene. Later, touchAnywhere and update share tapCallbacks:
 * the first queues a callback and blocks input, the second runs the queue on a tap and gives input
 * back.
 */
#include "app/startup/WidgetLoader.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/login/Login.h"
#include "media/edition/SkuResources.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/UiRoot.h"
#include "sdk/analytics/Crittercism.h"
#include "ui/MobileUIUtil.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"
#include <utility>

namespace casino {

namespace {

Ref<WidgetLoader> current;

/// Empty when there is no such template.
Ref<SceneObject> createPanel(const std::string& name, const Ref<Transform>& parent = nullptr)
{
    const Ref<SceneObject> original = SkuResources::loadSkuSpecificResourceTemplate("Templates/WidgetRoot/" + name);
    return original ? instantiate(original, parent) : nullptr;
}

} // namespace

REGISTER_COMPONENT(WidgetLoader, RuxoCoroutineBehaviour);

void WidgetLoader::describe(Description<WidgetLoader>& type)
{
    type.field("widgetRoot", &WidgetLoader::widgetRoot)
        .field("loadingRoot", &WidgetLoader::loadingRoot)
        .field("loginRoot", &WidgetLoader::loginRoot)
        .field("toasterRoot", &WidgetLoader::toasterRoot);
}

Held<WidgetLoader> WidgetLoader::instance()
{
    return current ? current : nullptr;
}

int WidgetLoader::uiMaximumHeight()
{
    // Without a loader or a root, the height comes from a default-constructed UiRoot.
    return current && current->widgetRoot ? current->widgetRoot->manualHeight : UiRoot().manualHeight;
}

void WidgetLoader::onCreate()
{
    Crittercism::LeaveBreadcrumb("WidgetLoader is awake.");
    current = this;
    setVisualQuality();
    WidgetExt::uiRoot = widgetRoot;

    const Ref<SceneObject> loadingPanel = createPanel("Loading Panel", loadingRoot);
    const Ref<SceneObject> loginPanel = createPanel("Login Panel", loginRoot);
    createPanel("Toaster Panel", toasterRoot);
    createPanel("Atlas Swap");
    createPanel("SdfText Font Loader");
    // The login panel starts hidden, yet its Login component is still initialised below.
    if (loginPanel)
        loginPanel->setActive(false);

    // A missing template and a template without a Loading component end up in the same error
    // branch, and the set-up goes on without a loading screen.
    if (const Ref<Loading> loading = loadingPanel ? loadingPanel->component<Loading>() : nullptr) {
        loading->init();
        Loading::show(Loading::LoadingTransactionTarget::LOBBY_LOGIN);
    } else {
        logError("Something horrible has gone wrong,and the loading instance is null");
    }

    if (const Ref<Login> login = loginPanel ? loginPanel->component<Login>() : nullptr)
        login->init();
    else
        logError("Something horrible has gone wrong,and the login instance is null");

    Scenes::keepAcrossLoads(widgetRoot->sceneObject());
}

void WidgetLoader::onStart()
{
    Scenes::load(Glb::STARTUP_LOGIC_SCENE);
}

void WidgetLoader::setVisualQuality()
{
    const bool isSlow = MobileUIUtil::isSlowDevice();
    const int frameRate = MobileUIUtil::deviceTargetFrameRate();
    // A target of 60 frames gives 4 bone weights and one of 30 gives 2. A slow device gets 1
    // whatever its target.
    const int fullBoneWeights = frameRate > 59 ? 4 : 2;

    RenderQuality::current() = {
        .pixelLights = isSlow ? 1 : 2,
        .shadowProjection = RenderQuality::ShadowProjection::CloseFit,
        .shadowCascades = 0,
        .shadowDistance = 0,
        .antiAliasingSamples = 0,
        .filtersAnisotropically = !isSlow,
        .textureLimit = 0,
        .queuedFrames = -1,
        .verticalSyncCount = 0,
        .boneWeights = isSlow ? 1 : fullBoneWeights,
    };
    Screen::setTargetFrameRate(frameRate);
}

void WidgetLoader::touchAnywhere(GenericDelegate callback)
{
    // With no loader the callback is dropped and input stays on, as there would be no update to
    // switch it back on.
    if (!current)
        return;
    current->tapCallbacks.push_back(std::move(callback));
    WidgetExt::disableAllMouseInput();
}

void WidgetLoader::update()
{
    if (tapCallbacks.empty() || !TouchInput::didTap)
        return;
    // Empties the queue before running it, so a callback that calls touchAnywhere adds to a fresh
    // list. Its request waits for a later update and doesn't disturb this loop.
    for (const GenericDelegate& callback : std::exchange(tapCallbacks, {}))
        guarded("WidgetLoader.touchAnywhere", callback);
    // A callback may have asked for another tap.
    if (tapCallbacks.empty())
        WidgetExt::enableAllMouseInput();
}

} // namespace casino
