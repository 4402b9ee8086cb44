/*
 * Declares the treasure bonus: the overrides that the base flow calls, the names and timings they
 * use, and the scene objects the template fills in. The index of a place ties several lists
 * together, so its idle, picked and unpicked names and its reveal effect must stand at the same
 * position. The private state carries results from one reveal to the next: the place picked, the
 * voice toggle and the keys won.
 */
#pragma once

#include "games/common/PickCountJackpotPickem.h"
#include "platform/math/Vector.h"

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickemPick;

/// The wizard's treasure bonus: one of three places tells how many coins may be picked and becomes the backdrop,
/// then each coin holds credits or a key that flies to its slot; the third key opens the chest, whose jackpot flies
/// to the win.
class qorvex02Pickem : public PickCountJackpotPickem {
public:
    static void describe(Description<qorvex02Pickem>& type);

    enum StageEnum { Count = 0, Values = 1 };

    // These nine names are the defaults of the three lists below, one idle, one picked and one
    // unpicked for each place.
    static constexpr const char* LOCATION_WELL_OF_WISHING_IDLE_ANIM_NAME = "well_of_wishing";
    static constexpr const char* LOCATION_WELL_OF_WISHING_REVEAL_PICKED_ANIM_NAME = "well_text";
    static constexpr const char* LOCATION_WELL_OF_WISHING_REVEAL_UNPICKED_ANIM_NAME = "well_gray";
    static constexpr const char* LOCATION_DRAGON_RUIN_IDLE_ANIM_NAME = "dragon_ruin";
    static constexpr const char* LOCATION_DRAGON_RUIN_REVEAL_PICKED_ANIM_NAME = "dragon_text";
    static constexpr const char* LOCATION_DRAGON_RUIN_REVEAL_UNPICKED_ANIM_NAME = "dragon_gray";
    static constexpr const char* LOCATION_GATEWAY_OF_LUCK_IDLE_ANIM_NAME = "gateway_of_luck";
    static constexpr const char* LOCATION_GATEWAY_OF_LUCK_REVEAL_PICKED_ANIM_NAME = "gateway_text";
    static constexpr const char* LOCATION_GATEWAY_OF_LUCK_REVEAL_UNPICKED_ANIM_NAME = "gateway_gray";
    static constexpr const char* COIN_PICKME_ANIM = "pickme";
    static constexpr const char* COIN_REVEAL_NUMBER_PICKED_ANIM = "reveal_number";
    static constexpr const char* COIN_REVEAL_NUMBER_UNPICKED_ANIM = "reveal_number_gray";
    static constexpr const char* COIN_REVEAL_KEY_PICKED_ANIM = "reveal_key";
    static constexpr const char* COIN_REVEAL_KEY_UNPICKED_ANIM = "reveal_key_gray";
    static constexpr const char* INTRO_VO_SOUND = "BonusIntroVOBrennomarch";
    // A key for Audio::soundMap, not the name of a clip.
    static constexpr const char* BONUS_IDLE_BG = "bonus_idle_bg";
    static constexpr const char* BONUS_BG_SOUND_MAP_KEY = "bonus_bg";
    static constexpr const char* LOCATION_PICK_SOUND = "PickALocationRevealNumPicks";
    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr const char* REVEAL_KEY_SOUND = "TreasurePickRevealKey";
    static constexpr const char* KEY_TRAVEL_SOUND = "TreasureKeyPickTravel";
    static constexpr const char* KEY_ARRIVE_SOUND = "TreasureKeyPickArrive";
    static constexpr const char* JACKPOT_ACQUIRED_SOUND = "TreasureKeyJackpot";
    static constexpr const char* LOCATION_PICKME_SOUND = "rollover_sparkly";
    static constexpr const char* COIN_PICKME_SOUND = "rollover_sparkly";
    static constexpr const char* PICK_COIN_REVEAL_CREDITS = "PickACoinRevealCredits";
    static constexpr const char* TREASURE_KEY_JACKPOT_VO = "TreasureKeyJackpotVO";
    static constexpr const char* PICK_REVEAL_COIN_VO_COLLECTION = "PickRevealVOBrennomarch";
    static constexpr const char* PICK_REVEAL_KEY_VO_COLLECTION = "PickRevealKeyVOBrennomarch";
    static constexpr const char* SUMMARY_BONUS_VO = "BonusSummaryVOBrennomarch";

    static constexpr float LOCATION_PICKME_ANIM_LENGTH = 1.4f;
    static constexpr float LOCATION_REVEAL_ANIM_LENGTH = 1.65f;
    static constexpr float TIME_BETWEEN_LOCATION_REVEALS = 0.35f;
    static constexpr float TIME_BEFORE_CHANGING_STAGE = 2.0f;
    static constexpr float COIN_PICKME_ANIM_LENGTH = 1.4f;
    static constexpr float COIN_REVEAL_VALUE_NUM_ANIM_LENGTH = 0.75f;
    static constexpr float TIME_BETWEEN_COIN_REVEALS = 0.35f;
    static constexpr float TIME_BEFORE_SUMMARY_SCREEN = 2.0f;
    static constexpr float SUMMARY_VO_DELAY = 0.6f;
    // Waited only when the sound is on. A picked key then takes 1.0 + 0.5 seconds before the
    // flight, 1.5 for the flight and 0.5 after landing, 3.5 in all before the chest can open.
    static constexpr float KEY_REVEAL_WAIT_1 = 1.0f;
    // Used twice for each key that flies: before it leaves the coin and after its slot is
    // populated.
    static constexpr float KEY_REVEAL_WAIT_2 = 0.5f;
    // Both the length of the tween and the wait before the trail is destroyed, so the trail lasts
    // until it arrives.
    static constexpr float TIME_MOVE_SPARKLE = 1.5f;

    // Overriding one init would hide the base's other overloads of that name; the using line below
    // keeps them callable.
    void init() override;
    using PickCountJackpotPickem::init;
    void continueToNextStage(bool keepShowingCurrentStage = false) override;

    // The order must match the button indexes. The names are template fields, so these values are
    // only defaults.
    List<std::string> LOCATION_STARTING_ANIM_NAMES = {LOCATION_WELL_OF_WISHING_IDLE_ANIM_NAME,
        LOCATION_DRAGON_RUIN_IDLE_ANIM_NAME, LOCATION_GATEWAY_OF_LUCK_IDLE_ANIM_NAME};
    List<std::string> LOCATION_REVEAL_PICKED_ANIM_NAMES = {LOCATION_WELL_OF_WISHING_REVEAL_PICKED_ANIM_NAME,
        LOCATION_DRAGON_RUIN_REVEAL_PICKED_ANIM_NAME, LOCATION_GATEWAY_OF_LUCK_REVEAL_PICKED_ANIM_NAME};
    List<std::string> LOCATION_REVEAL_UNPICKED_ANIM_NAMES = {LOCATION_WELL_OF_WISHING_REVEAL_UNPICKED_ANIM_NAME,
        LOCATION_DRAGON_RUIN_REVEAL_UNPICKED_ANIM_NAME, LOCATION_GATEWAY_OF_LUCK_REVEAL_UNPICKED_ANIM_NAME};
    // Added to the local z of the sparkle trail, which then keeps the resulting depth for the
    // whole flight.
    float SPARKLE_Z_ADJUSTMENT = 100;
    // The group id that marks a pick as a key; a pick of another group is treated as credits. It
    // is also passed on when the number of picks is revealed.
    std::string SPECIAL_PICK_NAME;
    // Wait between starting the reveal effect of a place and showing its number; at zero the two
    // are not spaced out.
    float LOCATION_REVEAL_EFFECT_ANIM_LENGTH = 0;

protected:
    Routine revealCountObject(Ref<SceneObject> button, int count, bool isPick) override;
    Routine revealValueObject(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick) override;

private:
    Routine countButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine revealNumPicks(Ref<SceneObject> button, int count, bool isPick);
    Routine valueButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine revealCoin(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick);
    Routine countPickMeAnimCallback() override;
    Routine valuesPickMeAnimCallback() override;
    Routine flyKey(Ref<SceneObject> coin);
    Routine openChest();
    /// A copy of the sparkle trail that flies from `from` to the target's place, keeping its own depth.
    Routine flySparkle(Ref<SceneObject> from, Vec3 localStart, Ref<SceneObject> target);

    Ref<Label> pickCountLabel;
    Ref<Label> jackpotAmountLabel;
    Ref<SceneObject> sparkleParticleTrail;
    // Filled in order from index 0. Their count also limits how many keys can fly.
    List<Ref<Animator>> jackpotKeys;
    Ref<Animator> chest;
    Ref<SceneObject> winbox;
    List<Ref<Animator>> locationRevealEffects;
    Ref<Animator> locations;

    // Index of the place picked in the count stage; -1 until then, so no backdrop state is chosen.
    int locationPickIndex = -1;
    // Flips with each credit coin picked. It starts false, so the first coin is silent and the
    // second speaks.
    bool shouldPlayCharacterVO = false;
    // Keys that have landed, and so also the index of the next free slot.
    int numKeysAcquired = 0;
};

} // namespace casino
