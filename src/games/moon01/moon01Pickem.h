#pragma once

#include "games/common/PickCountJackpotPickem.h"

namespace platform {
class Animator;
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

class PlayingAudio;

/// The bakery's cookie bonus: a cookie tells how many picks the moon pie machine grants, then each pick is credits
/// or the next of marshmallow, cookie crust and chocolate, which drop into the machine; the chocolate wins the jackpot.
class moon01Pickem : public PickCountJackpotPickem {
public:
    static void describe(Description<moon01Pickem>& type);

    static constexpr const char* JACKPOT_GROUP = "GIRL";

    void init() override;
    using PickCountJackpotPickem::init;

private:
    Routine countButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine valueButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine countPickMeAnimCallback() override;
    Routine valuesPickMeAnimCallback() override;
    Routine startOrStopBolts(float delay, float playTime);
    Routine revealIngredient(int found, Ref<Animator> animator);
    Routine revealLeftoverValues();
    void stopBolts();

    Ref<Label> jackpotAmountLabel;
    Ref<Label> currentPickLabel;
    Ref<Animator> machineAnimator;
    Ref<Animator> celebrationAnimator;
    List<Ref<ClipPlayer>> boltAnimations;

    int pickCount = 0;
    int totalGroupSelections = 0;
    int voAudioCount = 0;
    Ref<PlayingAudio> machineAmbiance;
};

} // namespace casino
