#pragma once

#include "bonus/picking/PickemGameStagesUsingWheelPicks.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class PickGameButtonData;

/// The big buck hunt: each round the cards of four animal kinds flicker to a bell until one stays lit, five animals
/// of that kind run on, and the one shot shows the round's win while the other four show what they would have paid.
class bbh01BuckBonus : public PickemGameStagesUsingWheelPicks {
public:
    static void describe(Description<bbh01BuckBonus>& type);

    static constexpr int KIND_COUNT = 4;
    static constexpr int ANIMALS_PER_KIND = 5;
    static constexpr const char* TRAIL_MOVE_SOUND = "SparklyWhooshDown1";
    static constexpr const char* TRAIL_LAND_SOUND = "value_land";
    static constexpr const char* HUNTING_BG_MUSIC = "BBHBg";
    static constexpr const char* SUMMARY_VO_SOUND = "BBHSummaryVO";
    static constexpr const char* BELL_SOUND = "BBHSelectAnimalBell";
    static constexpr const char* RUN_ON_SOUND = "BBHAnimalsRunOn";
    static constexpr const char* COCK_SOUND = "RifleCock1";
    static constexpr const char* SHOT_SOUND = "RifleShot";
    static constexpr const char* HIT_SOUND = "BBHHitAnimal";
    static constexpr const char* CARD_ACTIVE_ANIM = "card_active";
    static constexpr const char* CARD_DEACTIVE_ANIM = "card_deactive";
    static constexpr int CARD_CYCLES = 15;

    /// The kind of animal that a round's pay table names: the cougar is the lion's, and the buck is the rest.
    static int kindOf(const std::string& paytableName);

    using PickemGameStagesUsingWheelPicks::init;
    void init() override;

    Ref<Animator> buckCard;
    Ref<Animator> cougarCard;
    Ref<Animator> wolfCard;
    Ref<Animator> foxCard;
    /// One for each kind, buck, cougar, wolf and fox, holding that kind's animals.
    List<Ref<SceneObject>> animalTopLevelObjects;

protected:
    void prePickAudioCall() override;
    Routine beginPrePickAnimationSequence() override;
    void endGame() override;
    Routine beginPostPickSequence() override;
    Routine revealSinglePickemObject() override;

private:
    Routine revealRemainingObjects();
    Routine moveAnimalToFinalSpot(int index);
    Routine flyExtraAmmo(Ref<Label> from);
    void playOnCards(const Ref<Animator>& lit);
    /// Moves the animal's label to the spot beside it and writes what the slice pays on it.
    void showWinOn(const Shared<PickGameButtonData>& animal, const WheelPick& win, Color color);
    static void tint(const Shared<PickGameButtonData>& animal, Color color);

    List<Ref<Animator>> animalCards;
    List<Vec3> originalPositions = List<Vec3>(ANIMALS_PER_KIND);
    /// Which side each animal of a kind runs on from: -1 the left, 1 the right.
    List<List<int>> animalPositions;
    int moveCount = 0;
};

} // namespace casino
