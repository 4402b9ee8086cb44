#pragma once

#include "bonus/picking/configurable/PickemAnimationRecords.h"
#include "slots/games/SlotModule.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

class FreeSpinGame;
class LabelWrapperComponent;
class StandardMutation;

/// Free spins that start without a known count: the first spin whose pick mutation has reveals opens a pick over
/// the stopped reels, and the picked object's value becomes the number of spins left. Afterwards the symbols of some
/// reels may be kept out of sight while the paylines show.
class PickAndAddFreeSpinsModule : public SlotModule {
public:
    static constexpr float MUSIC_FADE_OUT = 1;

    /// One pick object.
    struct PickItem {
        static void describe(Description<PickItem>& type);

        /// What is pressed.
        Ref<SceneObject> go;
        Ref<LabelWrapperComponent> colorText;
        Ref<LabelWrapperComponent> greyText;
    };

    static void describe(Description<PickAndAddFreeSpinsModule>& type);

    bool needsToExecuteOnPreSpin() override { return pickEmDone; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return !pickEmDone; }
    Routine executeOnReelsStoppedCallback() override;
    bool needsToExecuteOnPaylineDisplay() override { return pickEmDone && shouldHideReelSymbols; }
    Routine executeOnPaylineDisplay(
        Shared<SlotOutcome> outcome, PayTable::LineWin lineWin, Color paylineColor) override;

    virtual Routine startPickem();
    virtual void pickemClicked(Ref<SceneObject> go);
    virtual Routine revealPickem(int indexArray);
    virtual Routine revealOtherPickems(int ignoreIndex);
    virtual void cleanUpPickem();

    void activateStartOjbects();
    void activateReelStopOjbects();

    List<PickItem> pickemObjects;
    List<AnimationDefinitions> animationDefinitionsByPick;
    bool tweenPickems = false;
    float TIME_BEFORE_INPUT_ENABLE = 0;
    float TIME_BEFORE_START_PICK_EM = 2.5f;
    float TIME_BEFORE_REEL_STOP_ACTIVATION = 0;
    float TIME_MOVE_REVEAL_AMOUNT = 1;
    float TIME_AFTER_REVEAL_AMOUNT_LAND = 0.5f;
    float TIME_BETWEEN_REVEALS = 1;
    float TIME_AFTER_REVEALS = 4;
    List<Ref<SceneObject>> objectsToActivateAtReelStop;
    List<Ref<SceneObject>> objectsToActivateAtStart;
    List<Ref<SceneObject>> objectsToDeactivateAtCleanup;
    std::string PICKEM_START_SOUND;
    float PICKEM_START_SOUND_DELAY = 0;
    std::string TW_EXPAND_SOUND;
    float PICKEM_TW_EXPAND_SOUND_DELAY = 0;
    std::string PICKME_SOUND;
    float TIME_MOVE_IN_PICKEM_OBJECTS = 1;
    std::string REVEAL_TRAVEL_SOUND = "freespin_spin_add_travel";
    std::string REVEAL_AMOUNT_LANDED_SOUND = "freespin_spins_added";
    std::string REVEAL_AMOUNT_LANDED_VO = "freespin_spins_added_vo";
    std::string REVEAL_OTHER_SOUND = "freespin_minipick_not_chosen";
    std::string REVEAL_PICKED_SOUND = "freespin_minipick_picked";
    std::string BG_MUSIC = "freespins_minipick_bg";
    std::string BASE_BG_MUSIC = "freespin";
    std::string INTRO_VO = "freespins_minipick_intro_vo";
    bool shouldHideReelSymbols = false;
    bool changeBackgroundMusicAfterPickemShown = false;
    List<int> reelIds;

protected:
    void onCreate() override;

    Routine pickMeAnimator();
    Routine playSceneAnimations(
        const AnimationDefinitions* animationList, PickemPlayType playType, int optionalParameter);
    Routine playSceneAnimation(AnimationDefinition definition);

    Shared<StandardMutation> mutations;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    bool pickEmDone = false;
    bool inputEnabled = false;
    Ref<FreeSpinGame> freeSpinGame;

private:
    static void playMapped(const std::string& key, float delay = 0);
    /// The reels' visible symbols go out of sight on the hidden layer, or come back.
    void setReelSymbolsShown(bool isShown);
    const AnimationDefinitions* definitionsOf(int index) const;
};

} // namespace casino
