#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "ui/effects/fades/ReversibleFade.h"

namespace casino {

class OverlayJackpotMystery;
class OverlayJackpotMysteryMVL;
class OverlayTop;
class OverlayTopJXT;
class OverlayTopMVL;

/// The layer that stays above the lobby and every machine. Its update is also the heartbeat of the timed services.
class Overlay : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Overlay>& type);

    static Held<Overlay> instance();
    static Ref<SceneObject> overlayTemplate();
    static void resetStaticClassData();

    /// Switches the spin panel's buttons too.
    void setButtons(bool isEnabled);

    /// Dims the screen behind a tooltip. The callback runs when any touch has dismissed it.
    void showShroud(GenericDelegate clickDelegate);
    void hideShroud();
    void createSpinPanel();

    /// The overlay stays clear until fadeInNow().
    Routine fadeOut(float fadeDur);
    void fadeInNow();
    bool isFaded() const { return fade.isFaded(); }

    Ref<OverlayTop> top;
    Ref<SceneObject> jackpotMysteryAnchor;
    Ref<SceneObject> shroud;
    Ref<OverlayJackpotMystery> jackpotMystery;

    // The same parts as their edition's class, where they are of it.
    Ref<OverlayTopMVL> topMVL;
    Ref<OverlayTopJXT> topJXT;
    Ref<OverlayJackpotMysteryMVL> jackpotMysteryMVL;

protected:
    void onCreate() override;
    void update() override;

private:
    Ref<SceneObject> jackpotMysteryTemplate;
    /// A path, so that the panel is loaded only with the first machine.
    std::string spinPanelTemplate;
    GenericDelegate shroudDelegate;
    ReversibleFade fade;
};

} // namespace casino
