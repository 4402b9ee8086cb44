/*
 * Compares the screen's size on each update with the last one it stored and, when they differ,
 * runs a coroutine that switches the layout components back on, lets them settle, and then tells
 * the overlay, lobby, bottom bar, loading screen and dialogs to adjust. The coroutine can also be
 * run with no change of size, as the pause handler does.
 */
#include "app/lifecycle/ResolutionChangeHandler.h"

#include "app/loading/Loading.h"
#include "dialogs/Dialog.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyBottomOverlayMVL.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"
#include "platform/widgets/layout/Anchor.h"
#include "platform/widgets/layout/Stretch.h"
#include "ui/layout/AspectRatioPositioner.h"
#include "ui/layout/AspectRatioRelativeAnchor.h"
#include "ui/layout/AspectRatioRelativeStretch.h"
#include "ui/layout/AspectRatioScaler.h"
#include "ui/layout/NarrowScreenForm.h"
#include "ui/layout/OrthoCameraAspectAdjuster.h"
#include "ui/layout/small/SmallDeviceSpriteScaler.h"

namespace casino {

namespace {

constexpr int framesToSettle = 2;

Ref<ResolutionChangeHandler> current;

/// Many of these switch themselves off once they have done their work.
template <typename... Adapters>
void enableAll()
{
    // The fold below uses this once for each adapter type, in the order listed. Its search takes
    // in inactive objects, so that what is hidden now is switched on as well.
    const auto enable = [](const auto& adapters) {
        for (const auto& adapter : adapters)
            adapter->setEnabled(true);
    };
    (enable(Scenes::findComponents<Adapters>(Include::Inactive)), ...);
}

} // namespace

REGISTER_COMPONENT(ResolutionChangeHandler, RuxoCoroutineBehaviour);

Held<ResolutionChangeHandler> ResolutionChangeHandler::instance()
{
    return current ? current : nullptr;
}

void ResolutionChangeHandler::onCreate()
{
    current = this;
    width = Screen::width();
    height = Screen::height();
}

void ResolutionChangeHandler::update()
{
    const PixelSize size = Screen::size();
    // A size of 0x0 is passed over and the last real size kept, so going from 1280x720 to 0x0 and
    // back sets off nothing.
    if ((size.width == 0 && size.height == 0) || (size.width == width && size.height == height))
        return;

    logWarning(
        formatText("Screen resolution changed from {0}x{1} to {2}x{3}.", width, height, size.width, size.height));
    StartCoroutine(callResolutionChangeHandlers());
    // Stored at once and not when the coroutine ends, since otherwise every update during its wait
    // would start another pass.
    width = size.width;
    height = size.height;
}

Routine ResolutionChangeHandler::callResolutionChangeHandlers()
{
    enableAll<Anchor, Stretch, AspectRatioScaler, AspectRatioPositioner, AspectRatioRelativeStretch,
        AspectRatioRelativeAnchor, NarrowScreenForm, SmallDeviceSpriteScaler, OrthoCameraAspectAdjuster>();
    co_yield RuxoWaitForEndOfFrame(framesToSettle);

    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->resolutionChangeHandler();
    // The lobby's handler is itself a coroutine, and it is started without being awaited, so the
    // bottom bar and the rest do not wait for it.
    if (const auto lobby = MainLobby::instance())
        StartCoroutine(lobby->resolutionChangeHandler());
    if (const auto bottomBar = MainLobbyBottomOverlayMVL::instance())
        bottomBar->resolutionChangeHandler();
    if (const auto loading = Loading::instance())
        loading->resolutionChangeHandler();
    if (const auto dialogs = Dialog::instance())
        dialogs->resolutionChangeHandler();
}

} // namespace casino
