#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/templates/Description.h"
#include "slots/display/ReelGameBackground.h"

namespace casino {

class ReelGameWings;
class SlotEngine;

/// What the fading transitions do to the base game's objects on the way into a bonus and back.
struct TransitionFades {
    /// The kit draws with materials, widgets and labels, and all three fade together.
    static void setAlphaOf(const Ref<SceneObject>& object, float alpha);
    /// An empty entry is skipped, with the warning when one is given.
    static void setActiveEach(const List<Ref<SceneObject>>& objects, bool isActive, const char* warning = nullptr);
    /// An empty entry is skipped, and logged with the error when one is given.
    static void setAlphaEach(const List<Ref<SceneObject>>& objects, float alpha, const char* missingError = nullptr);
    /// Takes the objects from fully opaque towards nothing, frame by frame over the duration.
    static Routine fadeOut(List<Ref<SceneObject>> objects, float duration);
    /// Starts the wings' widening to the size that a full-screen bonus leaves them, linearly over the duration.
    static void raiseWings(const Ref<ReelGameWings>& wings, float duration);
    /// Shows the symbols of the first layer's reels again, which the way in may have hidden.
    static void showReelSymbols(SlotEngine& engine);

    static constexpr float CHALLENGE_SCALE_X = 11.6f;
    static constexpr float CHALLENGE_SCALE_Y = 8.7f;
    static constexpr float CHALLENGE_POS_Y = 0.04f;
    static constexpr float RAISED_WING_SCALE_X = CHALLENGE_SCALE_Y / 2;
    static constexpr float RAISED_WING_X = RAISED_WING_SCALE_X * 0.5f + CHALLENGE_SCALE_X / 2;
};

/// What the fading transitions share of their template, which each of them describes with its own fields: what they
/// fade and hide on the way in, what they slide out, and the waits around the hand-over.
struct TransitionFadeFields {
    static constexpr const char* TRANSITION_FROM_PICKEM_KEY = "transition_from_challenge";
    static constexpr const char* TRANSITION_FROM_FREESPINS_KEY = "transition_from_freespins";
    static constexpr float CHALLENGE_SCALE_X = TransitionFades::CHALLENGE_SCALE_X;
    static constexpr float CHALLENGE_SCALE_Y = TransitionFades::CHALLENGE_SCALE_Y;
    static constexpr float CHALLENGE_POS_Y = TransitionFades::CHALLENGE_POS_Y;

    template <typename Module>
    static void describeFadeFields(Description<Module>& type)
    {
        type.field("shouldFadeSymbols", &Module::shouldFadeSymbols)
            .field("shouldFadeWings", &Module::shouldFadeWings)
            .field("shouldFadeTopOverlay", &Module::shouldFadeTopOverlay)
            .field("shouldFadeSpinPanel", &Module::shouldFadeSpinPanel)
            .field("FADE_TIME", &Module::FADE_TIME)
            .field("objectsToFade", &Module::objectsToFade)
            .field("objectsToDeactivate", &Module::objectsToDeactivate)
            .field("objectsToDeactivateImmediately", &Module::objectsToDeactivateImmediately)
            .field("PRE_GO_INTO_BONUS_DELAY", &Module::PRE_GO_INTO_BONUS_DELAY)
            .field("POST_GO_INTO_BONUS_DELAY", &Module::POST_GO_INTO_BONUS_DELAY)
            .field("SHOULD_SLIDE_OUT_OVERLAY", &Module::SHOULD_SLIDE_OUT_OVERLAY)
            .field("SHOULD_SLIDE_OUT_OVERLAY_WITH_ANIMAITON", &Module::SHOULD_SLIDE_OUT_OVERLAY_WITH_ANIMAITON)
            .field("SHOULD_SLIDE_OUT_SPIN_PANEL_WITH_ANIMAITON", &Module::SHOULD_SLIDE_OUT_SPIN_PANEL_WITH_ANIMAITON)
            .field("SHOULD_HIDE_ALL_UI_DURING_TRANSITION", &Module::SHOULD_HIDE_ALL_UI_DURING_TRANSITION)
            .field("transitionCamera", &Module::transitionCamera)
            .field("PRE_GO_INTO_BIG_WIN_DELAY", &Module::PRE_GO_INTO_BIG_WIN_DELAY)
            .field("backgroundMover", &Module::backgroundMover)
            .field("transitionBackStartingPosition", &Module::transitionBackStartingPosition);
    }

    bool shouldFadeSymbols = false;
    bool shouldFadeWings = false;
    bool shouldFadeTopOverlay = false;
    bool shouldFadeSpinPanel = false;
    float FADE_TIME = 0;
    List<Ref<SceneObject>> objectsToFade;
    List<Ref<SceneObject>> objectsToDeactivate;
    List<Ref<SceneObject>> objectsToDeactivateImmediately;
    float PRE_GO_INTO_BONUS_DELAY = 0;
    float POST_GO_INTO_BONUS_DELAY = 0;
    bool SHOULD_SLIDE_OUT_OVERLAY = false;
    bool SHOULD_SLIDE_OUT_OVERLAY_WITH_ANIMAITON = false;
    bool SHOULD_SLIDE_OUT_SPIN_PANEL_WITH_ANIMAITON = false;
    bool SHOULD_HIDE_ALL_UI_DURING_TRANSITION = false;
    Ref<SceneObject> transitionCamera;
    float PRE_GO_INTO_BIG_WIN_DELAY = 0;
    Ref<SceneObject> backgroundMover;
    Vec3 transitionBackStartingPosition;
    /// The transition camera's parent before it was detached.
    Ref<Transform> baseGame;
    /// How many entries of objectsToFade the template gave.
    int startingObjectsToFadeCount = 0;
    /// The background's wing type when the component started.
    ReelGameBackground::WingTypeOverrideEnum originalWingType = ReelGameBackground::WingTypeOverrideEnum::Default;
};

} // namespace casino
