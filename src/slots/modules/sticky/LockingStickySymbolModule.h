#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class SlotSymbol;
class StandardMutation;

/// Locks the cells that the server names. While the reels spin, a copy of each locked symbol stays over its cell; once
/// they rest, the symbol beneath takes its name and the copy hides.
class LockingStickySymbolModule : public SlotModule {
public:
    static void describe(Description<LockingStickySymbolModule>& type);

    static constexpr const char* SPINS_ADDED_INCREMENT_SOUND_KEY = "freespin_spins_added_increment";

    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;
    bool needsToExecuteOnReelsStoppedCallback() override { return true; }
    Routine executeOnReelsStoppedCallback() override;

protected:
    void onCreate() override;
    Shared<StandardMutation> getCurrentStickyMutation() const;
    /// A base game gets them as autospins.
    virtual Routine grantFreeSpins(int numberOfFreespins, float grantDelay);
    virtual Routine setUpStickySymbols(Shared<StandardMutation> mutation);
    /// The position is the server's row.
    virtual Routine changeSymbolToSticky(int reelID, int position, std::string name);
    virtual Routine loopAnimateAllStickySymbols() { return {}; }
    virtual Routine mutateBaseSymbols();

    struct Sticky {
        Shared<SlotSymbol> symbol;
        int reel = 0;
        /// From the top.
        int row = 0;
    };

    bool isStaggeringStickySymbols = true;
    bool attachStickiesToReels = false;
    bool mutateSymbolsBeforeSettingUpStickies = true;
    Ref<SceneObject> stickySymbolsParent;
    std::string STICKY_SYMBOL_NAME_POSTFIX;
    float STICKY_ANIM_LENGTH = 0;

    // The symbol that plays over a cell as it locks.
    bool hasLockingSymbolRevealAnimation = false;
    float lockingSymbolRevealAnimationLength = 0;
    std::string SYMBOL_REVEAL_POSTFIX = "_Reveal";
    std::string STICKY_SYMBOL_LOCKING_SOUND_KEY;

    // Added spins.
    Ref<Animator> freespinRespinCelebrationAnimation;
    std::string freespinRespinCelebreationAnimationName = "anim";
    float freespinRespinAnimationWaitTime = 0;
    float GRANT_FREESPINS_DELAY = 0;

    // Collected symbols: the nth one plays the nth list.
    std::string nameOfSymbolCollected;
    std::string SYMBOL_ANIMATION_SOUND_KEY;
    List<AnimationListController::AnimationInformationList> rewardAnimations;

    List<Sticky> currentStickySymbols;
    int symbolsCollected = 0;
    int oldCreditsMultiplier = 1;
    bool areFreeSpinGranted = false;

private:
    Routine playRewardAnimations();
    Routine playLockingSymbolRevealAnimation(int reelID, int position, std::string name);
    Shared<SlotSymbol> createSymbolOver(int reelID, int row, const std::string& name) const;
    void showStickies(bool isShown);
    /// What has been won so far grows with it.
    void raiseMultiplierTo(int multiplier);
};

} // namespace casino
