#pragma once

#include "slots/games/SlotBaseGame.h"

namespace casino {

/// The crypt machine's base game, which also runs the lion machine: a spin that wins free spins plays its bonus symbols
/// and throws twenty objects across the screen before the free spins open.
class Gravenna01 : public SlotBaseGame {
public:
    static void describe(Description<Gravenna01>& type);

    static constexpr const char* FREESPIN_TRANSITION_SOUND_KEY = "bonus_freespin_wipe_transition";
    static constexpr const char* LION_KEY = "osa04";
    static constexpr int TRANSITION_OBJECT_COUNT = 20;

    /// The lion machine, which these classes also run, differs from the crypt in a few places.
    static bool isLionMachine();

    void reelsStoppedCallback() override;
    Routine onBonusGameEndedCorroutine() override;
    Routine doFreeSpinsTransition();

    List<Ref<SceneObject>> transitionTemplates;
    Ref<Transform> transitionParent;
    float transitionSoundDelay = 0;
    bool isUsingTransitionModule = false;

protected:
    void onCreate() override;

private:
    Routine reelsStoppedRoutine();
    void throwTransitionObject(float duration);
};

} // namespace casino
