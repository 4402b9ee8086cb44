#pragma once

#include "slots/games/FreeSpinGame.h"

namespace platform {
class Animator;
class Camera;
class Particles;
class Sprite;
} // namespace platform

namespace casino {

/// The knights' free spins. Each trigger that lands on the fifth reel sends a trail to the next of two lights under a
/// portrait; the second light completes the portrait, whose symbol is wild on reels 2 to 5 for the rest of the spins.
class ee02KnightsFreeSpins : public FreeSpinGame {
public:
    static void describe(Description<ee02KnightsFreeSpins>& type);

    static constexpr int NUM_LIGHTS_PER_PORTRAIT = 2;
    static constexpr int PORTRAIT_COUNT = 4;
    static constexpr float LIGHT_FLASH_SPEED = 10;
    static constexpr float TRAIL_TWEEN_SPEED = 7;

    static constexpr const char* TRIGGER_SYMBOL = "TW";
    static constexpr int TRIGGER_REEL = 4;
    static constexpr const char* WILD_SUFFIX = "_WILD";
    static constexpr const char* WILD_TRANSITION_STATE = "wild_symbol_transition";
    static constexpr const char* SPARKLES_STATE = "wild_sparkles";
    static constexpr const char* POP_SOUND = "FairyDustPopCork";
    static constexpr const char* MOVE_SOUND = "value_move";
    static constexpr const char* LAND_SOUND = "value_land";
    static constexpr const char* TURNS_WILD_SOUND = "SymbolTurnsWildKnights";
    static constexpr float LAND_WAIT = 0.75f;
    static constexpr float AFTER_TRAILS_WAIT = 1;
    static constexpr float VIEWPORT_DEPTH = 10;

    void initFreespins() override;
    void reelsStoppedCallback() override;
    Ref<SymbolAnimator> getSymbolInstance(
        const std::string& name, int columnIndex = -1, bool forceNewInstance = false) override;

    void ShowTrailEffect();
    void HideTrailEffect();

    int portraitsComplete() const { return portraitIndex; }

    List<std::string> possibleWilds;
    List<Ref<Sprite>> wildLightGlows;
    List<Ref<SceneObject>> redLights;
    List<Ref<SceneObject>> topWildOverlays;
    Ref<Particles> trailEffect;
    Ref<Particles> trailShadowEffect;
    List<Ref<Animator>> wildTransitionAnims;
    List<Ref<Animator>> portraitSparkleAnims;
    Ref<Camera> reelCamera;

protected:
    void onCreate() override;
    void update() override;

private:
    Routine reelsStoppedCoroutine();
    Routine flyTrailTo(Shared<SlotSymbol> trigger);
    Vec3 lightTarget(int light) const;

    int lightCounter = 0;
    int portraitIndex = 0;
    Ref<Camera> widgetCamera;
    int prevLightCounter = 0;
};

} // namespace casino
