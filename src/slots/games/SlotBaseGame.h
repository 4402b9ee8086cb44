#pragma once

#include "platform/base/StaticHeld.h"
#include "platform/input/KeyCode.h"
#include "slots/games/BannerInfo.h"
#include "slots/games/ReelGame.h"
#include "slots/games/forced/ForcedOutcomeTables.h"

namespace casino {

class BigWinEffect;
class PortalScript;

/// A machine's main game, which takes the bets, asks the server for spins and hands on the bonuses that they win.
class SlotBaseGame : public ReelGame, public ForcedOutcomeTables {
public:
    using ReelGame::setOutcome;

    static void describe(Description<SlotBaseGame>& type);
    static void registerEventDelegates();
    static Held<SlotBaseGame> instance() { return current; }

    /// In the middle of a spin, its presentation or a respin.
    bool isGameBusy() const { return isBusy; }
    void setIsGameBusy(bool busy);
    /// The game that plays several machines at once says yes, and creates its bonuses itself.
    virtual bool isMultiGame() const { return false; }

    // Coming up.
    virtual void setEngine();
    virtual void slotStartedEventCallback(Shared<JSON> data);
    void setInitialProgressiveMysteryBetAmount(int64_t betValue);
    Routine playGameStartModules(Shared<JSON> slotGameStartedData);
    virtual Routine finishLoading(Shared<JSON> slotGameStartedData);

    // Under a dialog or a full-screen presentation.
    void hideGame(const Ref<SceneObject>& bigWinAnimation = nullptr);
    void showGame();
    void closedAllDialogs();

    // A paid spin.
    /// Takes the bet and, unless the outcome is to be forced, starts the spin. Tells whether it did.
    virtual bool validateSpin(bool forcedOutcome = false, bool isFromSwipe = false,
        SlotReel::ESpinDirection direction = SlotReel::ESpinDirection::Down);
    Routine startSpinCoroutine(bool isFromSwipe, SlotReel::ESpinDirection direction) override;
    virtual void slotOutcomeEventCallback(Shared<JSON> data);
    void setOutcome(const Shared<SlotOutcome>& nextOutcome) override;
    void setEngineOutcome(const Shared<SlotOutcome>& nextOutcome);
    void handleSetReelSet(const std::string& reelSetKey) override;
    int64_t multiplier() const override;
    void setMultiplier(int64_t value) override;

    // The texts of the spin panel.
    virtual void setMessageText(const std::string& message);
    virtual void resetSlotMessage();
    void setWinningsDisplay(int64_t amount);
    void zeroWinningsDisplay() { setWinningsDisplay(0); }
    void resetSpinPanelWaysToWin();

    // The reels have stopped.
    void reelsStoppedCallback() override;
    void onReelsAtRest() override;
    void reevaluationReelStoppedCallback() override;
    Routine doReelsStopped() override;
    void doShowNonBonusOutcomes();
    virtual void showNonBonusOutcomes();

    // Bonuses.
    void createBonus();
    void startBonus();
    virtual void setupBonusOutcome(const Shared<SlotOutcome>& bonusOutcome) {}
    /// None, with an error, when there is no bonus to take.
    virtual Shared<SlotOutcome> getBonusOutcome(bool shouldRemoveLayeredOutcome);
    virtual void goIntoBonus();
    virtual Routine doPlayBonusAcquiredEffects();
    virtual Routine playBonusAcquiredEffects();
    virtual void doSpecialOnBonusGameStart() {}
    virtual void doSpecialOnBonusGameEnd();
    void onBonusGameEnded() override;
    virtual Routine onBonusGameEndedCorroutine();

    // The free spins of a machine that has no free-spin game.
    Routine continueToBasegameFreespins() override;
    void showFreespinsEndDialog();
    void basegameFreespinsSummaryClosed();

    // The rollup and the big win.
    void onPayoutRollup(int64_t payoutValue) override;
    Routine onEndRollup(bool isAllowingContinueWhenReady) override;
    void onBigWinNotification(int64_t payout) override;
    virtual bool isBigWinAnimating() const;
    /// The largest presentation that the payout earns and the machine has.
    Ref<SceneObject> getBigWinTemplate(int64_t payout) const;
    void bigWinEndCallback(int64_t payout);
    /// All of the big win's end but going on to the next spin, which a cascade leaves to the end of its rollup.
    void endBigWinEffect(int64_t payout);
    void showBigWinEndDialogs();
    /// This platform has no live tiles.
    void sendWin10BigWinLiveTile(int64_t payout) {}

    // What follows a spin.
    Routine continueWhenReady();
    void onOutcomeSpinBlockRelease() override;
    void startNextReevaluationSpin() override;
    void startNextAutospin() override;

    // Symbols for the paytable dialog.
    virtual Ref<SceneObject> get3dSymbolInstanceForPaytableAtLevel(
        const std::string& symbolName, int symbolLevel, bool isUsingSymbolCaching);
    virtual void resetSymbolsOnPaytableClose() {}

    // Forced outcomes, for testers. A key code text is a key's letter or digit, such as "G".
    void registerForcedOutcome(const Shared<SerializedForcedOutcomeData>& data);
    void registerForcedOutcome(const std::string& gameKey, const Shared<SerializedForcedOutcomeData>& data);
    void registerForcedOutcome(
        const std::string& gameKey, ForcedOutcomeTable& table, const Shared<SerializedForcedOutcomeData>& data);
    /// A reel whose strip lacks the next symbol is passed over. None for an unknown reel set.
    Shared<ForcedOutcome> getForcedOutcomeBySymbolNames(
        const List<std::string>& symbols, const std::string& reelSetName, int tierId) const;
    Shared<ForcedOutcome> getForcedOutcome(const std::string& keycode) const;
    bool checkForcedOutcomes(const std::string& keycode) const;
    bool hasFakeServerMessageInForcedOutcomes(const std::string& keycode) const;
    void forceOutcome(const ForcedOutcomeTable& outcomes) override;
    virtual Routine forceOutcomeCoroutine(ForcedOutcomeTable outcomes);
    void mysteryGiftForceOutcome(int dataIndex);
    virtual void touchKey(KeyCode keyCode);
    /// A machine's own developer keys: in debug mode the base game's keys first, then number key N of the main
    /// keyboard (not the keypad) forces the N-th table and closes the panel. False for any other key.
    bool touchNumberKeys(KeyCode keyCode, std::initializer_list<const ForcedOutcomeTable*> tables);
    /// A table of one machine's forced outcome, for its own developer keys.
    static ForcedOutcomeTable forcedTable(const std::string& gameKey, int tierId, List<int> stops);
    /// Passes the key to touchKey() in the frame in which it goes down.
    void gameKey(KeyCode keyCode);

    /// The text of a canned reply that takes the place of the next outcome.
    std::string debugReelMessageTextFile;
    /// Forced outcomes are registered under it while no game is being played.
    std::string editorGameKey;
    bool testGUI = false;

    // What a portal lays over the reels before a bonus.
    List<Ref<SceneObject>> bannerRoots;
    List<Shared<BannerInfo>> banners;
    Ref<SceneObject> bannerTextOverlay;
    Ref<PortalScript> portal;

    // The place of the top bar's jackpot panel.
    bool shouldUseJackpotTransformOverride = false;
    float progressiveLocalX = 0;
    float progressiveLocalScale = 0;

    Ref<SceneObject> bigWin;
    Ref<SceneObject> superWin;
    Ref<SceneObject> megaWin;
    Ref<SceneObject> bigWinSceneObject;
    Ref<BigWinEffect> bigWinEffect;
    /// A module has claimed the dialogs of the last big win, and owes a call of showBigWinEndDialogs().
    bool needsToShowBigWinEndDialogs = false;
    int64_t bigWinEndPayout = 0;

    List<Shared<SlotOutcome>> layeredBonusOutcomes;
    /// Set by a multi-game; the portal takes it.
    Shared<SlotOutcome> bonusGameOutcomeOverride;
    bool isBaseBonusOutcomeProcessed = false;
    bool isBonusOutcomePlayed = false;

    /// Holds back spins until the game has come up.
    bool isExecutingGameStartModules = true;
    /// Set by a cascade game while the steps of one spin play.
    bool currentlyTumbling = false;
    bool isGoingIdle = false;
    int lastSpinXPMultiplier = 0;
    /// A charm's multiplier starts and ends between spins, so the spin before the change was earned at the multiplier
    /// it was made with on both sides: it is taken as made with the new one, and the player's check of the multiplier
    /// finds nothing to correct. Nothing before the first spin.
    void takeLastSpinAsMadeWith(int xpMultiplier);
    float lastSpinTime = 0;

protected:
    void onCreate() override;
    void update() override;

    /// Settles the spin's bet and takes the server's reply as the outcome, without yet handing it to the reels.
    void takeOutcomeReply(Shared<JSON> data);

    /// A cascade game plays sounds of its own instead.
    virtual void playSpinSound();
    /// Opens the offer that suits a player who cannot pay the bet, and ends autospin.
    void offerCredits();
    void findLayeredBonusOutcomes();
    bool doesModuleCreateBonusGame() const;
    bool isBasegameFreespinsOutcome() const;

    OrderedMap<std::string, Ref<SceneObject>> cached3dPaytableSymbols;

private:
    static void gameLockedEventCallback(Shared<JSON> data);
    static void slotMaintenanceEventCallback(Shared<JSON> data);
    static void refuseSpin(const std::string& reason);
    static void endSpinAndEnableButtons();

    void createOutcomeDisplay();
    void loadBigWinTemplates();
    void setUpJackpotPanel();
    void loadingScreenEnded();
    Routine executePostLoadingScreenModules();
    void playGoodLuckSound();

    bool canStartSpin() const;
    bool canAffordBet() const;
    void reportSpinAchievements(bool isFromSwipe) const;
    void chargeForSpin();
    void openSpin();
    void clearLastSpin();
    void sendForcedSpin(const ForcedOutcome& forced);
    void pollTesterKeys();
    void fadeSoundWhenIdle();
    void resumeAutospin();

    void leaveReelsStoppedBreadcrumb() const;
    Routine prepareBonusThenStop();
    Routine reevaluationReelStoppedCoroutine();
    Routine enterWonBonus();

    void showBigWin(const Ref<SceneObject>& bigWinTemplate, int64_t payout);
    void playBigWinSounds();
    Routine finishSpinSequence(int sequenceSpin);
    bool hasUnpaidSpins() const { return hasReevaluationSpinsRemaining() || hasFreespinsSpinsRemaining(); }
    void startNextUnpaidSpin();

    static inline StaticHeld<SlotBaseGame> current;

    bool isBusy = false;
    /// How many spins have been opened: a spin's sequence that finds more when it ends has been overtaken by the next.
    int openedSpins = 0;
    /// The bet that has been taken for a spin which the server has yet to answer.
    int64_t pendingWager = 0;
    std::optional<List<Ref<SceneObject>>> hiddenChildren;
};

} // namespace casino
