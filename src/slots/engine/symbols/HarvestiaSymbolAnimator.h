#pragma once

#include "slots/engine/symbols/SymbolAnimator3d.h"

namespace platform {
class ClipPlayer;
class ClipState;
} // namespace platform

namespace casino {

/// A farm animal on the reels, which fidgets, is happy when it wins and turns to face the player when it lands.
class HarvestiaSymbolAnimator : public SymbolAnimator3d {
public:
    enum class State { IDLE, ANIM_DONE, HAPPY };

    static constexpr const char* ANIM_NAME_HAPPY = "happy";
    static constexpr const char* ANIM_NAME_IDLE = "idle";
    static constexpr const char* ANIM_NAME_FIDGET = "fidget_A";
    static constexpr const char* ANIM_NAME_PECKING = "pecking";
    static constexpr const char* ANIM_NAME_POSE = "icon_pose";

    static void describe(Description<HarvestiaSymbolAnimator>& type);

    void activate(bool isFlattenedSymbol = false) override;
    void deactivate() override;
    void updateRotation(bool onlyOnce) override;
    void markAsPlopped() override { hasPlopped = true; }

    void updateState(State state, float delay = 0);

    Ref<ClipPlayer> symbolAnimation;
    /// The line from neck to eye is the way that the animal faces.
    Ref<SceneObject> neck;
    Ref<SceneObject> eye;
    Ref<SceneObject> animalGeo;

    State animationState = State::ANIM_DONE;
    /// Idle cycles since the last fidget.
    int lastPlayedFidget = -2;
    bool hasPlopped = false;
    bool hasRotatedAfterPlop = false;

protected:
    void update() override;

private:
    void strikePose();
    void replaceRoutine(Routine next);
    Routine updateStateLater(State state, float delay);
    Routine beHappy();
    Routine idle();
    Routine turnToCamera(int steps);
    List<Shared<ClipState>> clipsNamed(const List<std::string>& nameParts) const;

    Shared<RuxoCoroutine> symbolCoroutine;
};

} // namespace casino
