#pragma once

#include "slots/games/FreeSpinGame.h"

namespace platform {
class Camera;
} // namespace platform

namespace casino {

/// Free spins with a meter of eight lights beside the reels. Each spin whose fifth reel stops on a trigger sends a
/// trail from it to the next light; every second light unlocks the next major, which then shows as wild on every reel
/// but the first for the rest of the free spins.
class RazereBaileyFreeSpins : public FreeSpinGame {
public:
    static void describe(Description<RazereBaileyFreeSpins>& type);

    static constexpr int REEL_WITH_TW_SYMBOLS = 4;
    static constexpr float TIME_FOR_WILD_ANIMATION = 1.0f;
    static constexpr float TIME_FOR_WILD_SHEEN = 1.5f;
    static constexpr float TIME_TO_MOVE_TRAIL_EFFECT = 0.5f;
    static constexpr float TIME_TO_KEEP_TRAIL_EFFECT = 1.0f;
    static constexpr const char* TW_HIT = "RazereHitJeep";
    static constexpr const char* TW_HONK = "BeepBeep";
    static constexpr const char* VALUE_MOVE = "value_move";
    static constexpr const char* VALUE_LAND = "value_land";

    void initFreespins() override;
    void reelsStoppedCallback() override;
    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;

    Routine correctAnim();
    Routine playReelsStopped();

    /// The major that the meter has unlocked once this many lights are lit, or nothing between two.
    static std::string symbolUnlockedAt(int lights);

    Ref<Camera> reelCamera;
    Ref<Camera> backgroundCamera;
    Ref<SceneObject> boxPresenterEffect;
    Ref<SceneObject> trailEffect;
    Ref<SceneObject> symbolWildAnim;
    Ref<SceneObject> wildAnticipation;
    Ref<SceneObject> wildSheen;
    List<Ref<SceneObject>> wildOverlays;
    List<Ref<SceneObject>> wildLights;
    int lightIndex = 0;
    Ref<Camera> widgetCamera;
    List<float> boxPresenterXValues = {-2.53f, -1.0f, 0.53f, 2.2f};

private:
    /// Whether the meter has unlocked the symbol, so that it shows as wild off the first reel.
    bool isUnlocked(const std::string& name) const;
};

} // namespace casino
