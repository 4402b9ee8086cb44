#pragma once

#include "platform/base/StaticHeld.h"
#include "slots/games/ReelGame.h"

namespace casino {

/// Plays a bonus of free spins on reels of its own, from the outcomes that came with the spin that won it.
class FreeSpinGame : public ReelGame {
public:
    static constexpr const char* FREESPIN_INTRO = "freespinintro";
    static constexpr const char* RETRIGGER_BANNER_SOUND = "retrigger_banner";
    static constexpr const char* BASE_FREESPIN_REEL_SET_KEY = "free_spin_reel_set";

    static void describe(Description<FreeSpinGame>& type);
    static Held<FreeSpinGame> instance() { return current; }

    const Shared<FreeSpinsOutcome>& outcomes() const { return freeSpinsOutcomes; }

    /// A figure won in these free spins as the player is paid it. Spins that play at the smallest bet, their bonus
    /// paying their win times the bet when it ends, show every figure at the bet: their running win, its count and
    /// their line pays. Any other free spins show their figures as they stand.
    static int64_t shownAsPaid(int64_t credits);
    void setNumberOfFreespinsRemaining(int count) override;

    // Coming up, in the order of its steps.
    void initFreespins() override;
    virtual void setEngine(const std::string& payTableKey);
    virtual Routine playGameStartModules();
    virtual void startGame();
    Routine startAnimationAndSpin();
    virtual Routine playIntroAnimation() { return {}; }
    virtual void beginFreeSpinMusic();

    // The spins.
    void startNextFreespin() override;
    virtual void startSpinReels();
    Shared<SlotOutcome> peekNextOutcome() override;
    void startNextReevaluationSpin() override;
    void reevaluationReelStoppedCallback() override;
    Routine onEndRollup(bool isAllowingContinueWhenReady) override;
    void onOutcomeSpinBlockRelease() override;
    /// Presents spins that were won during the game, and adds them unless a module does.
    virtual Routine showUpdatedSpins(int numberOfSpins);

    // The end.
    void forceOutcomeClear() { clearOutcome(); }

    /// The template of the effect that announces added spins.
    Ref<SceneObject> freeSpinAnimation;
    bool hideFreeSpinPannel = false;
    bool shouldHideBonusGamePresenterWings = true;
    std::string spinsRemainingLabelLocalizationKey = "spins_remaining";
    /// The panel's counter tells the spins left. A module that counts something else there (the wilds that the picks
    /// have added) clears it: the spins are still counted, and not written over what it shows.
    bool isCounterOfSpins = true;
    bool hasLingeringMutations = true;
    /// The stagger between the starts of the reels, where a machine has one; a negative value means the game data's.
    float reelDelay = -1;
    /// Seconds between the start of the game and its intro animation.
    float reelSpinDelay = 0;
    bool shouldPlayFreespinIntro = false;
    bool shouldQueueFreespinAfterFreespinIntro = false;
    float FREESPIN_INTRO_DELAY = 0;
    float delayBonusSummaryVo = 0;

    /// Set up, with the modules' start hooks done.
    bool didInit = false;
    /// A transition has already seen to the music.
    bool cameFromTransition = false;
    /// Set by a cascade game while the steps of one spin play.
    bool currentlyTumbling = false;

protected:
    void onCreate() override;
    void update() override;

    /// Stops the count, and shows a dash in its place.
    void enterEndlessMode();
    /// The step that starts a spin, for a game that stages each spin's mutation itself: counts the spin down, says
    /// "last_spin" or "good_luck", starts the reels and takes the next outcome as this spin's, or ends the game when
    /// none is left. Either way the current outcome's mutations are read, but not its bonuses, so no spin is added.
    /// Says whether a spin started; the caller hands the outcome to the engine.
    bool startFreespinWithoutBonuses();

    int _payTableFreeSpinCount = 0;
    bool _didStart = false;
    /// What the game had won when this spin began.
    int64_t _wonBeforeThisSpin = 0;
    bool _hasSaidRespinsCameToNothing = false;
    bool _isHoldingRespinsWord = false;

private:
    /// Gives the key of the pay table of the lines.
    std::string readPaytable();
    void createOutcomeDisplay();
    void setUpMultipliers();
    void findLinkedReelStarts();
    void playIntroSound();
    bool isEngineBusy() const;
    Routine reevaluationReelStoppedCoroutine();
    /// Says that the spin's respins won nothing, and holds the word a moment before the next spin starts.
    Routine sayRespinsCameToNothing();
    Routine playAddedSpinsEffect(int numberOfSpins);

    static inline StaticHeld<FreeSpinGame> current;
};

} // namespace casino
