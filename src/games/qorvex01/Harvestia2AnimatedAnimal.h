#pragma once

#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class ClipPlayer;
class Particles;
} // namespace platform

namespace casino {

/// One animal of the farm's growing bonus: a baby that fidgets now and then to invite a pick, and grows into an adult
/// with a jump, a puff of dust and a scale-up when it is picked.
class Harvestia2AnimatedAnimal : public RuxoCoroutineBehaviour {
public:
    enum class AnimalAgeEnum { Child, Adult };

    static constexpr const char* IDLE_ANIM_NAME = "idle";
    static constexpr const char* HAPPY_ANIM_NAME = "happy";
    static constexpr const char* FIDGET_ANIM_NAME = "fidget_A";
    static constexpr const char* SHADOW_JUMP_ANIM_NAME = "shadow_jump";
    static constexpr const char* SCALE_UP_ANIM_NAME = "scale_up";
    static constexpr const char* NOT_SCALING = "not_scaling";

    static void describe(Description<Harvestia2AnimatedAnimal>& type);

    void changeAnimalAge(AnimalAgeEnum age, bool skipScaleAnim);
    void growAnimalTo(AnimalAgeEnum age);
    void greyAnimalOut();
    void playChildPickMeAnimation();
    bool isPlayingChildPickMeAnimation() const;
    Ref<Animator> tryGetAgeAnimator(AnimalAgeEnum age);

    Routine playJumpAnimation();
    Routine playDustPoof();
    Routine playGrowAnimalTo(AnimalAgeEnum age);
    Routine playAnimalFidgetAnimation();

    Ref<Animator> childAnimator;
    Ref<Animator> adultAnimator;
    Ref<Particles> dustPoof;
    AnimalAgeEnum animalAge = AnimalAgeEnum::Child;
    bool disablePickMeAnim = false;

    Ref<Animator> curAgeAnimator;
    Ref<ClipPlayer> animalAnimations;
    Ref<Animator> shadowMeshAnimator;
    Ref<Animator> animalMeshAnimator;
    bool isPlayingFidgetAnim = false;
    bool isLoadedCorrectly = true;

protected:
    void onCreate() override;

private:
    Ref<Animator> animatorOf(AnimalAgeEnum age) const;
};

ENUM_NAMES(Harvestia2AnimatedAnimal::AnimalAgeEnum, Child, Adult);

} // namespace casino
