#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

#include <optional>

namespace platform {
class Animator;
class RichText;
class Particles;
} // namespace platform

namespace casino {

class LobbyGame;
class MasterFader;
class Mission;
class Objective;

/// One goal of a machine of the themed lobby: what it asks, how far the player has come, and a check once it is met.
class DuvaVuVuAchievementScript : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<DuvaVuVuAchievementScript>& type);

    static constexpr float FADE_OUT_TIME = 0.5f;
    static constexpr int PERCENT_LIMIT = 1000;

    void refresh(const Shared<LobbyGame>& game, int index, const Shared<Mission>& completedMission);
    void animateCheck();
    void onComplete();
    Routine fadeOut(float delay);
    void reset();

    static bool isFading() { return fadeCount > 0; }
    static void resetStaticClassData();

    /// The mission given to `refresh`, or else the campaign's mission that holds the row's machine.
    Shared<Mission> mission() const;
    /// The mission's goals in the row's machine, worked out once for each machine.
    const List<Shared<Objective>>& objectives();

    Ref<RichText> descriptionLabel;
    Ref<RichText> activeLabel;
    Ref<SceneObject> activeElements;
    Ref<SceneObject> achievedElements;
    Ref<SceneObject> disabledElements;
    Ref<Animator> checkmarkAnim;
    Ref<Particles> sparkleBlast;
    Ref<MasterFader> fader;

private:
    void show(bool isActive, bool isAchieved);

    int64_t previousValue = 0;
    Shared<Objective> objective;
    bool hasCompleted = false;
    Shared<LobbyGame> currentGame;
    std::optional<List<Shared<Objective>>> cachedObjectives;
    Shared<Mission> _mission;

    static int fadeCount;
};

} // namespace casino
