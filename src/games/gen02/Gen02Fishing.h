/*
 * Declares a round-based picking game whose state falls into two groups: arrays with one entry per
 * fish that drive the idle motion, and the penguin, line and templates that the catch works with.
 * The private end methods are steps of one chain, each run when the tween before it completes, so
 * calling one out of order would skip what the earlier ones set up.
 */
#pragma once

#include "games/common/GenWheelPickemBase.h"

#include <array>

namespace casino {

class FishingLine;

/// A fishing hole played in rounds: four fish bob and circle under a penguin's rod, and the one picked is hooked,
/// reeled up, fought and flung away while the round's win counts up.
class Gen02Fishing : public GenWheelPickemBase {
public:
    static void describe(Description<Gen02Fishing>& type);

    static constexpr float TWEEN_TIME_SCALE = 1.0f;
    static constexpr int BUBBLE_MIN_TIME = 2;
    static constexpr int BUBBLE_MAX_TIME = 4;
    static constexpr float CIRCLE_SCALE_SIZE = 1.0f;
    static constexpr float ROLLUP_TARGET_TIME = 0.0f;
    // Sizes the per-fish arrays; activeObjects has its own count, so update() checks both.
    static constexpr int FISH_COUNT = 4;

    static constexpr const char* MUSIC_PREFIX = "fishing_bg_level";
    static constexpr const char* SWIM_ON = "fishing_fish_swim_on";
    static constexpr const char* AMBIENCE = "fishing_underwaterambience";
    static constexpr const char* SWIM_TO_HOOK = "fishing_fish_swim_to_hook";
    static constexpr const char* CHOMP = "fishing_fish_chomp";
    static constexpr const char* REVEAL_VALUE = "fishing_revealfishvalue";
    static constexpr const char* REEL_IN = "fishing_reelin";
    static constexpr const char* TUG = "fishing_tugonfish";
    static constexpr const char* SPLASH_OUT = "fishing_splash_out";
    // A child path looked up under each new character, so all three penguin templates need this
    // child for the line to hang from.
    static constexpr const char* ROD_END = "gen02_penguinArms_changePivot/lineAnchor";

    void init() override;
    std::string revealAudioKey() const override { return REVEAL_VALUE; }
    void pickSelectedHandler() override;
    Routine updateWinText(int64_t val) override;
    void startRound() override;
    Routine animateItemsToStartLocation() override { return GenWheelPickemBase::animateItemsToStartLocation(); }
    void animateItemsToStartLocationsComplete() override;

protected:
    void update() override;

private:
    void resetBobDeltas();
    void blowBubbles();
    void startCircling();
    void endMoveToHook();
    void endHookRotate();
    void endPullToSurface();
    void throwIntoSpace();
    void endThrowIntoSpace();
    Routine stopAnimatingAfterFrame();

    /// Puts a new character where its template stands, and hangs the line from its rod.
    void showCharacter(const Ref<SceneObject>& characterTemplate);
    // Valid only after a pick, while pickedIndex still points into activeObjects.
    Ref<SceneObject> pickedFish() const { return activeObjects[pickedIndex]; }

    Ref<SceneObject> idleTemplate;
    Ref<SceneObject> catchTemplate;
    Ref<SceneObject> fightTemplate;
    Ref<SceneObject> bubbleTemplate;
    Ref<SceneObject> pickLabel;
    // Both targets are local positions, given to tweens that have local set.
    Vec3 hookLocation{-76, -87, 0};
    Vec3 surfaceLocation{0, 235, 0};
    float bobDistance = 25;

    Ref<SceneObject> currentPenguinObj;
    Ref<FishingLine> line;
    bool allowBubbles = false;
    bool allowBob = false;
    // No fish has index -1, so with this value none is left out of the bobbing.
    int bobExempt = -1;
    // Seconds since the fish's last reset; multiplied by its time scale, this is the phase in
    // radians.
    std::array<float, FISH_COUNT> bobTimeDeltas{};
    std::array<float, FISH_COUNT> bobTimeScales{};
    std::array<float, FISH_COUNT> bobDirection{};
    // A request waits here until the fish reaches phase zero, and then passes to isCircling.
    std::array<bool, FISH_COUNT> isToStartCircling{};
    std::array<bool, FISH_COUNT> isCircling{};
    float circleScale = 1;
    float tempCircleScaleSize = 1;
    Vec3 fishBobVec;
};

} // namespace casino
