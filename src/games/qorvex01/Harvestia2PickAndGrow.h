/*
 * Keeps the whole state of a two-step pick bonus in one component. The scene references stand
 * first, followed by the progress that update and the reveal routines share, such as the step, the
 * input flag and the fidget timer.
 */
#pragma once

#include "bonus/ChallengeGame.h"
#include "platform/base/EnumNames.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class Harvestia2AnimatedAnimal;
class PickemOutcome;
class PickemPick;
class SkippableWait;
class WinLabelCounts;

/// The farm's growing bonus: a milk crate picked first tells how many animals may be picked, then each baby animal
/// picked grows up and pays its credits, a prize animal with fireworks and a sign.
class Harvestia2PickAndGrow : public ChallengeGame {
public:
    // Milk comes first and leads to Animals; nothing leads back.
    enum class PickStepEnum { Milk, Animals };

    static constexpr const char* PICK_A_MILK_CRATE = "MIPickAMilkCrateHm";
    static constexpr const char* STAGE_2_BACKGROUND_MUSIC = "BonusBg2HSX201";
    static constexpr const char* GROW_TO_ADULT = "prize_grow_1_vo";
    static constexpr const char* GROW_TO_PRIZE = "prize_grow_2_vo";
    static constexpr const char* FIREWORK_SOUND = "fireworks_all";
    static constexpr int NUMBER_OF_FIREWORKS = 10;
    static constexpr float TIME_BETWEEN_FIREWORKS = 0.25f;
    static constexpr float TIME_BETWEEN_ANIMAL_PICK_ME_ANIMS = 3.0f;
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    // Kept as text in rising order, because revealRemainingSlots compares them with the pick count
    // as a string and hands them out from the front.
    static constexpr const char* MILK_REVEAL_AMOUNTS[] = {"5", "7", "9"};

    static void describe(Description<Harvestia2PickAndGrow>& type);

    void init() override;
    void pickemButtonPressed(const Ref<SceneObject>& buttonObj);
    void setupPickemStep();
    void advanceToNextStep();
    void shuffleAnimals();

    bool inputEnabled() const { return _buttonsEnabled; }
    void setInputEnabled(bool isEnabled);

    Ref<SceneObject> milkPick;
    List<Ref<SceneObject>> milkCrates;
    Ref<SceneObject> animalPick;
    List<Ref<SceneObject>> animals;
    Ref<SceneObject> prizeAnimalSignTemplate;
    Ref<SceneObject> fireworkEffect;
    Ref<Label> winAmountText;
    Ref<Label> pickCountText;
    Ref<SceneObject> inputBlocker;
    Ref<SceneObject> instructionText;

    Shared<PickemOutcome> _pickemOutcome;
    int numTotalAnimalPicks = 0;
    bool hasPickedCrate = false;
    PickStepEnum currentStep = PickStepEnum::Milk;
    // The animals' starting places, saved by init. This order stays fixed while the animals list
    // is shuffled against it.
    List<Vec3> animalPositions;
    // Animals not picked yet, from which update draws the next one to fidget.
    List<Ref<SceneObject>> remainingAnimals;
    float animalPickMeAnimationTimer = 0;
    bool isPlayingAnimalPickMeAnim = false;
    // Null when the chosen slot has no such component; update then ends the turn.
    Ref<Harvestia2AnimatedAnimal> animatedPickMeAnimal;
    bool isRevealingRemainingSlots = false;
    bool _buttonsEnabled = true;
    Shared<SkippableWait> revealWait;
    // Concerns the animals and not the crate: it lets the growth voice play once.
    bool firstPick = true;

protected:
    void onCreate() override;
    void update() override;

private:
    Routine pick(Ref<SceneObject> buttonObj);
    // With isPick false the slot is shown in grey and adds nothing to the payout.
    Routine revealSlot(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick);
    Routine revealRemainingSlots();
    Routine animateScore(int64_t startScore, int64_t endScore);
    void addPrizeSign(const Ref<SceneObject>& slot, bool isGrey);

    Shared<WinLabelCounts> winCounts;
};

ENUM_NAMES(Harvestia2PickAndGrow::PickStepEnum, Milk, Animals);

} // namespace casino
