#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Anchor;
class ImageButton;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class GameTimer;

/// The top bar's button for charms. It takes turns between the charms logo and a status: the running charm's time
/// left, an invitation to use a held charm, or one to earn charms.
class CharmsOverlayButton : public RuxoCoroutineBehaviour {
public:
    static constexpr float CYCLE_TIME = 2.0f;

    static void describe(Description<CharmsOverlayButton>& type);

    void setMode(bool isLogoMode);
    /// Called by the top bar each frame while the button shows.
    void step();
    void buttonClicked();
    /// Shows the chest while a charm arrives, then leaves the button shown or hidden.
    Routine setOpenCloseChestEffect(bool isCharmsButtonStateOpen, float effectTime);

    Ref<Sprite> icon;
    Ref<SceneObject> activeElements;
    Ref<SceneObject> charmsLogo;
    Ref<SceneObject> earnCharmsParent;
    Ref<SceneObject> useCharmParent;
    Ref<SceneObject> endsInParent;
    Ref<SceneObject> charmBoxEffectParent;
    Ref<RichText> timeRemainingSdfText;
    Ref<ImageButton> button;
    Ref<Anchor> uiAnchor;
    Shared<GameTimer> cycleTimer;

protected:
    void onCreate() override;
};

} // namespace casino
