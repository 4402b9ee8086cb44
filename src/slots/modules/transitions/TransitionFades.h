#pragma once

#include "core/Prelude.h"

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

} // namespace casino
