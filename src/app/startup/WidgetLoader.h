#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class UiRoot;
} // namespace platform

namespace casino {

/// Sits on the UI root of the first scene: hangs the loading screen, the login screen and the toasters on it, and goes
/// on to the start-up logic.
class WidgetLoader : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<WidgetLoader>& type);
    static Held<WidgetLoader> instance();

    /// Suits the drawing to the device, and to the player's performance mode.
    static void setVisualQuality();
    /// Switches all input off until the next tap anywhere on the screen, which calls back.
    static void touchAnywhere(GenericDelegate callback);
    /// The UI root's height in UI units, the most that a screen shows of the UI from bottom to top.
    static int uiMaximumHeight();

private:
    void onCreate() override;
    void onStart() override;
    void update() override;

    Ref<UiRoot> widgetRoot;
    Ref<Transform> loadingRoot;
    Ref<Transform> loginRoot;
    Ref<Transform> toasterRoot;
    List<GenericDelegate> tapCallbacks;
};

} // namespace casino
