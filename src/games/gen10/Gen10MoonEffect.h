#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class ReelGame;
class SlotReel;

/// The moon that rises over the reels, howls and shows the symbol that turns wild.
class Gen10MoonEffect : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Gen10MoonEffect>& type);

    /// The moon's picture number of a symbol; the tall "M1-2A" has none and plays states of its own.
    static std::optional<int> moonNumberOf(const std::string& symbolName);
    /// The names that the reel will show when it stops on the game's outcome.
    static List<std::string> landingSymbolsOf(const ReelGame& game, const SlotReel& reel);

    Routine playMoonFeature(std::string symbolName);
    void hideFeature();
    void hideFeatureAnimation();
    void turnOnSymbolVisual(int symbol);

    Ref<Animator> moonAnimator;
    Ref<SceneObject> shroud;
    /// By the moon's picture number.
    List<Ref<SceneObject>> moonSymbols;
    float FEATURE_EFFECT_START_ANIM_LENGTH = 3.0f;
    float SYMBOL_SHOW_IDLE_TIME = 1.5f;
    float MOON_HOWL_SOUND_DELAY = 1.5f;

    static constexpr const char* HIDDEN_STATE = "GEN10 Feature hidden";
    static constexpr const char* START_STATE = "GEN10 Feature effect_start";
    static constexpr const char* START_M1_STATE = "GEN10 Feature effect_start M1";
    static constexpr const char* IDLE_STATE = "GEN10 Feature effect_idle";
    static constexpr const char* IDLE_M1_STATE = "GEN10 Feature effect_idle M1";
    static constexpr const char* ENTER_SOUND = "WildMoonEnterFoley";
    static constexpr const char* BACKGROUND_SOUND = "WildMoonBgCoyote";
    static constexpr const char* HOWL_SOUND = "WildMoonHowlCoyote";
    static constexpr const char* REEL_STOP_SOUND = "WildMoonLittleHowl";

private:
    void playState(const char* state);
};

} // namespace casino
