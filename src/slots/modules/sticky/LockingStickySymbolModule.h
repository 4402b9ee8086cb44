#pragma once

#include "slots/games/SlotModule.h"
#include "ui/animation/AnimationListController.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

class ReelGame;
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

    /// A locked symbol and the cell that it covers. The cell changes only through moveTo, which keeps the symbol's own
    /// reel and slot in step with the record, so a module that moves stickies mutates the right cells beneath.
    class Sticky {
    public:
        Sticky(Shared<SlotSymbol> symbol, int reel, int row);

        /// The reel index, from 0.
        int reel() const { return m_reel; }
        /// The visible row, from the top.
        int row() const { return m_row; }
        /// Re-indexes the symbol on the reel of that cell (the row from the top). Where it is drawn is left to the
        /// mover, which glides it there.
        void moveTo(const Ref<ReelGame>& reelGame, int reel, int row);

        Shared<SlotSymbol> symbol;

    private:
        int m_reel = 0;
        int m_row = 0;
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

    Routine playRewardAnimations();
    /// The row is from the top.
    Routine playLockingSymbolRevealAnimation(int reelID, int position, std::string name);
    /// A new symbol over a cell (the row from the top), where the reel's own symbol stands, on that render layer with
    /// all its children.
    Shared<SlotSymbol> createSymbolOver(int reelID, int row, const std::string& name, int layer) const;
    /// Names a new sticky after its cell, hangs it under its parent, keeping where it shows, and keeps it.
    void keepSticky(
        const Shared<SlotSymbol>& sticky, const std::string& name, int reelID, int row, const Ref<SceneObject>& parent);
    void showStickies(bool isShown);

private:
    /// What has been won so far grows with it.
    void raiseMultiplierTo(int multiplier);
};

} // namespace casino
