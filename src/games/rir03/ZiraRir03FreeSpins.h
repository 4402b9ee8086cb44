#pragma once

#include "slots/games/FreeSpinGame.h"

namespace casino {

/// The dynamite machine's free spins. Three firework rockets stand over the middle reels; on a spin with a mutation
/// they are set up in turn while the reels spin, and each then shoots, which drops a wild banner over its reel, or
/// fizzles. The reels stop only once all three have finished.
class ZiraRir03FreeSpins : public FreeSpinGame {
public:
    static void describe(Description<ZiraRir03FreeSpins>& type);

    static constexpr float FIREWORK_LIGHT_DELAY = 0.3f;
    static constexpr const char* FIREWORKS_IDLE_SOUND = "WildFireworksRocketIdleLoop";
    static constexpr const char* FIREWORKS_LIGHT_SOUND = "WildFireworksIgnite";
    static constexpr const char* FIREWORKS_LAUNCH_SOUND = "WildFireworksLaunch";
    static constexpr const char* FIREWORKS_LAND_SOUND = "WildFireworksBoom";
    static constexpr const char* FIREWORKS_DUD_SOUND = "WildFireworksDud";
    static constexpr const char* FREESPINS_INTRO_VO = "TovoRocketVO";

    static constexpr int ROCKET_COUNT = 3;
    static constexpr int CLIPS_PER_COLOUR = 4;
    static constexpr const char* BANNER_CLIP = "anticipation_small_v02b";
    static constexpr const char* FIRE_REVEALS = "FireReveals";
    static constexpr const char* DUD_REVEALS = "DudReveals";
    static constexpr const char* BANNER_SYMBOL = "symbol_hi";
    static constexpr float FIRST_SPIN_WAIT = 0.5f;
    static constexpr float IDLE_LOOPS = 50;
    static constexpr float SETUP_IDLE_TIME = 0.5f;
    static constexpr float WAIT_BEFORE_FIRING = 1;
    static constexpr float IDLE_FADE_OUT = 0.3f;
    static constexpr float SHOT_GAP = 1.5f;
    static constexpr float DUD_GAP = 0.75f;
    static constexpr float SHOOT_TIME = 0.7f;
    static constexpr float BOOM_TIME = 0.3f;
    static constexpr float BANNER_FADE_TIME = 0.5f;
    static constexpr Vec3 ROCKET_LOCAL_POSITION = {0, 0, 1200};

    void initFreespins() override;
    void startNextFreespin() override;

    int spinsStarted() const { return numSpins; }
    int rocketsFinished() const { return numPyrotechnicsFired; }

    Ref<SceneObject> rocket(int index) const { return fireworkRevealPyrotechnics[index]; }

    List<Ref<SceneObject>> expandedWildSymbols;
    List<Ref<SceneObject>> wildFireworks;
    List<Ref<SceneObject>> revealParents;
    Ref<SceneObject> revealTemplate;

protected:
    void onCreate() override;

    Routine mutateReels();
    Routine setupPyrotechnics(Ref<SceneObject> banner, int index, int mutationNum);
    Routine firePyrotechnics(Ref<SceneObject> banner, int index, int mutationNum, bool shouldFireRocket);

private:
    void clearLastShow();
    /// Plays every frame animation under the rocket's child of that name.
    void playReveals(const Ref<SceneObject>& rocket, const std::string& childName);

    List<Ref<SceneObject>> fireworkRevealPyrotechnics;
    bool spinsComplete = false;
    int numSpins = 0;
    int numPyrotechnicsFired = 0;
    List<std::string> animationClipNames;
};

} // namespace casino
