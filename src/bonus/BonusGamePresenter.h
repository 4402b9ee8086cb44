#pragma once

#include "core/Prelude.h"
#include "platform/base/StaticHeld.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class Dict;

/// Sits on the root of a bonus. The bonus adds to `currentPayout` and calls gameEnded(); the presenter does the rest.
class BonusGamePresenter : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BonusGamePresenter>& type);

    static Held<BonusGamePresenter> instance() { return current; }
    static void setInstance(const Ref<BonusGamePresenter>& presenter) { current = presenter; }

    // The bonuses whose summary the server waits to hear of, in the order of their numbers.
    static void AddBonusEventIdentifier(const std::string& name, int gameNum);
    static std::string NextBonusGameIdentifier();
    static bool HasBonusGameIdentifier() { return !bonusEventIdentifiers.empty(); }
    /// For a summary that was shown by its own event, so that no later summary names it again.
    static void ForgetBonusEventIdentifier(const std::string& name);
    /// A game reset forgets the waiting summaries and what a portal carried over: the server that booked them is
    /// gone, and a later summary must not name one of them.
    static void resetStaticClassData();
    /// What credits that a bonus counts pay the player: times the bet's multiplier while the presenter is to multiply
    /// the payout as the bonus ends, so that a figure written with it is what is paid. Where that multiplier is above
    /// 1, the bonus has now shown a figure at the bet.
    static int64_t paidFor(int64_t credits);
    /// Whether the bonus's win is told as what it counted times the bet's multiplier, as its summary reveals it: only
    /// where the payout is so multiplied and the bonus showed what it counted. A bonus that wrote its figures at the
    /// bet showed the win paid already, which read again as a base times the bet would be a second, bigger sum.
    bool isWinToldTimesBet() const;

    virtual void init();
    virtual void welcomeButtonClicked();
    void setGameScreenForFreeSpins();
    virtual void gameEnded();
    void summaryClosed();
    void challengeDialogClosed(Shared<Dict> args);
    void fbConnectDialogClosed(Shared<Dict> args) { finalCleanup(); }
    void finalCleanup();
    /// Ends it without a summary or a payout, for another bonus to follow.
    void endPortalGame();
    /// For a win that is already times the bet, such as a credit prize that a portal or a scatter bonus reveals: it
    /// is paid as it stands, not multiplied again.
    void setPayoutTimesBet(int64_t payout);

    /// What a portal or a wheel has won for the bonus that it leads to.
    static inline int64_t portalPayout = 0;
    /// What the bonus that follows a portal has won by itself, beside the portal's own payout.
    static inline int64_t secondBonusGamePayout = 0;
    static inline int64_t carryoverMultiplier = 0;

    Ref<SceneObject> gameScreen;
    /// Whether the payout is multiplied by the bet.
    bool useMultiplier = true;
    /// Ends without a summary.
    bool forceEarlyEnd = false;
    bool isAutoPlayingInitMusic = true;
    bool destroyOnEnd = true;
    bool isHandlingReelOutcomesAfter = true;
    bool isHidingBaseGame = true;
    bool useDeactivationFailsafe = false;
    bool hideNameInBonusSummaryDialog = false;
    bool isReturningToBaseGameWhenDone = true;

    int64_t currentPayout = 0;
    bool isProgressive = false;
    bool isGameActive = false;

protected:
    void onCreate() override { current = this; }

private:
    struct BonusEventIdentifier {
        std::string eventName;
        int gameNum = 0;
    };

    Delegate<void(Shared<Dict>)> answerWith(void (BonusGamePresenter::*step)());
    void startMusic();
    bool canBeSentToFriends() const;

    static inline StaticHeld<BonusGamePresenter> current;
    static inline List<BonusEventIdentifier> bonusEventIdentifiers;

    bool canEnd = false;
    /// A figure of the bonus was written times the bet's multiplier through paidFor().
    bool hasShownFiguresAtTheBet = false;
};

} // namespace casino
