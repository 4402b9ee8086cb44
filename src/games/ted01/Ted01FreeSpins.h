#pragma once

#include "slots/games/FreeSpinGame.h"

namespace platform {
class Animator;
class Camera;
} // namespace platform

namespace casino {

/// The teddy machine's free spins: each "TW" that lands on the fifth reel flies to the next wild light, and each second
/// light makes the next of the majors wild on every reel but the first for the rest of the spins. A major made wild is
/// drawn from its own wild template, its name with "_WILD" after it.
class Ted01FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<Ted01FreeSpins>& type);

    static constexpr const char* TOP_WILD_ANIM_NAME = "reveal";
    static constexpr const char* TRIGGER = "TW";
    static constexpr const char* WILD_SUFFIX = "_WILD";
    static constexpr const char* LIGHTS_VO = "ZorOzedazEvidiroZO";
    static constexpr const char* VALUE_MOVE = "value_move";
    static constexpr const char* VALUE_LAND = "value_land";
    static constexpr const char* WILD_REVEAL_SOUND = "VovOzorUvavariveRiruzo";
    static constexpr int TRIGGER_REEL = 4;
    /// Lights past this many make nothing wild.
    static constexpr int LIGHTS_THAT_COUNT = 8;
    static constexpr float LANDING_WAIT = 0.75f;
    static constexpr float AFTER_FLIGHTS_WAIT = 1;

    void initFreespins() override;
    void reelsStoppedCallback() override;
    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;

    Routine playReelsStopped();
    /// The major that this many lit lights complete, or none.
    std::string majorCompletedAt(int lights) const;
    /// Whether the lights lit so far make `name` wild.
    bool isMadeWild(const std::string& name) const;

    List<Ref<SceneObject>> wildLights;
    List<Ref<SceneObject>> topWildOverlays;
    List<Ref<Animator>> topWildAnimators;
    Ref<SceneObject> trailEffect;
    float tweenSpeed = 1500;
    Ref<SceneObject> boxPresenterEffect;
    Ref<Camera> reelCamera;
    int lightIndex = 0;
    List<std::string> possibleWilds{"M1", "M2", "M3", "M4"};
    Ref<Camera> widgetCamera;
    List<float> boxPresenterXValues{38.6f, 41.2f, 43.8f, 46.5f};
    int lastLightIndex = 0;
};

} // namespace casino
