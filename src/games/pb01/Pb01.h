#pragma once

#include "slots/games/SlotBaseGame.h"
#include "slots/modules/multipliers/MultiplierPayBoxDisplayModule.h"

namespace platform {
class Animator;
class MeshRenderer;
} // namespace platform

namespace casino {

class SceneObjectPayBoxScript;

/// The film machine's base game. A scroll beside the reels rolls down as the first reel stops to show the spin's
/// feature symbol and rolls up as the next spin starts; a bonus plays the symbol and fades a portal backdrop in behind
/// the portal until its bonus game has come and gone.
class Pb01 : public SlotBaseGame {
public:
    using Feature = MultiplierPayBoxDisplayModule::Feature;

    static constexpr const char* FEATURE_SYMBOL_IDLE_ANIM_NAME = "idle";
    static constexpr const char* FEATURE_SYMBOL_OUTCOME_ANIM_NAME = "anim";
    static constexpr const char* SCROLL_EXTEND_ANIM_NAME = "scroll_extend";
    static constexpr const char* SCROLL_RETRACT_ANIM_NAME = "scroll_retract";
    static constexpr const char* SCROLL_FULLY_EXTENDED_ANIM_NAME = "scroll_extended";
    static constexpr const char* SCROLL_ROLLUP_SOUND = "Reel5ScrollUp";
    static constexpr const char* SCROLL_ROLLDOWN_SOUND = "Reel5ScrollDown";
    static constexpr const char* BONUS_INIT_SOUND_KEY = "bonus_symbol_fanfare1";
    static constexpr const char* BONUS_TRANSITION_ANIM_NAME = "transition";
    static constexpr const char* PORTAL_FADE_PROPERTY = "_Fade";
    static constexpr float PORTAL_BKG_FADE_IN_TIME = 1.7f;
    static constexpr float FEATURE_SYMBOL_ANIMATION_LENGTH = 1.933f;
    static constexpr float SCROLL_ROLLDOWN_SOUND_DELAY = 0.4f;

    static void describe(Description<Pb01>& type);

    Routine prespin() override;
    void reelsStoppedCallback() override;
    Routine handleSpecificReelStop(Shared<SlotReel> stoppedReel) override;

    void showRandomFeatureSymbol();
    void hideAllFeatureSymbols();
    void showFeatureSymbol();
    bool isPortalBackgroundVisible() const;
    void setPortalBackgroundObjectsVisible(bool isVisible);
    float getPortalBackgroundFadeValue() const;
    void setPortalBackgroundFadeValue(float value);
    Routine fadeInPortalBackground();

    List<Ref<Animator>> featureSymbolAnimators;
    Ref<SceneObjectPayBoxScript> featureSymbolPayBox;
    Ref<Animator> portalAnimation;
    Ref<MeshRenderer> portalBackgroundMesh;
    List<Ref<MeshRenderer>> portalWingMeshes;
    Ref<SceneObject> featureSymbolPayboxSizer;
    Ref<Animator> scrollAnimator;
    float SCROLL_ROLLUP_SOUND_DELAY = 0;
    std::string featureName;
    Feature currentFeature = Feature::None;

protected:
    void onCreate() override;
    /// The machine is hidden while a bonus plays, which rolls its scroll up; it comes back rolled down on the spin's
    /// feature, as the player left it, until the next spin rolls it up.
    void onEnable() override;
    Routine reelsStoppedCoroutine();

private:
    /// The animator of a feature, if the template gives one.
    Ref<Animator> featureAnimator(Feature feature) const;

    /// The scroll has been rolled down for this spin and not yet up for the next.
    bool isScrollDown = false;
};

} // namespace casino
