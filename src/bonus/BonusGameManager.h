#pragma once

#include "bonus/BonusGameType.h"
#include "bonus/outcomes/BaseBonusGameOutcome.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/StaticHeld.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "slots/data/PayTable.h"

namespace casino {

class BaseBonusGameOutcome;
class BonusGamePresenter;
class BonusGameWings;
class Dict;
class InboxItem;
class JSON;
class ReelGame;
class SlotOutcome;

/// Hosts the bonus games, one at a time: create() loads one out of sight, show() starts it, and its presenter ends it.
class BonusGameManager : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<BonusGameManager>& type);

    static Held<BonusGameManager> instance() { return current; }
    static bool isBonusGameActive();
    static void resetStaticClassData();

    /// The types are "portal", "gifting", "challenge", "credit" and "scatter". No key means the current game.
    void create(const std::string& bonusType, const std::string& gameKey = {});
    /// Only a portal needs the outcome.
    void show(const Shared<SlotOutcome>& outcome = nullptr, bool shouldCreateBonusWithTransition = false);
    void startBonusGame();
    /// For a transition module, once it has arrived in the bonus.
    void startTransitionedBonusGame();
    void bonusGameEnded();
    void abortBonusGame();
    /// Tells the log, once, of a bonus whose outcome holds nothing to play and which therefore ends at once.
    static void logNothingToPlay(const std::string& bonus, const std::string& gameKey);

    /// Brings back the base game and its panel. Its wins are the caller's to show.
    void returnToBaseGame();
    /// Pays the gift, and goes back to the inbox from which it was opened.
    void leaveGiftedBonus();

    void attachTextOverlay(const Ref<SceneObject>& textOverlay) { adopt(textOverlay); }
    bool isBonusGameLoaded() const { return static_cast<bool>(_presenter); }
    bool isUsingBetMultiplierOverride() const { return betMultiplierOverride != -1; }

    /// The game whose spin won the bonus.
    static inline Ref<ReelGame> currentBaseGame;
    static inline Shared<SlotOutcome> currentBonusGameOutcome;

    Ref<BonusGameWings> wings;
    bool isHidingBaseGameUIAfterTransition = true;

    // What reading the spin's outcome has found.
    OrderedMap<BonusGameType, Shared<BaseBonusGameOutcome>> outcomes;
    /// The outcome found for a kind of bonus, as the outcome that a screen plays; nothing where none was found or the
    /// one found is of another kind.
    template <typename T>
    Shared<T> storedOutcomeAs(BonusGameType type) const
    {
        const Shared<BaseBonusGameOutcome> stored = outcomes.valueOr(type);
        return stored ? stored.template as<T>() : nullptr;
    }
    PayTable::BonusGameChoices possibleBonusGameChoices;
    std::string paytableSetId;
    std::string bonusGameName;
    std::string summaryScreenGameName;
    /// Used once, for the summary's title.
    std::string summaryScreenGameNameOverride;
    bool isGiftable = false;

    // The bonus that is being played.
    std::string currentGameType;
    std::string currentGameKey;
    std::string challengeProgressEventId;
    Shared<PayTable> currentBonusPaytable;
    int64_t currentMultiplier = -1;
    int64_t betMultiplierOverride = -1;
    /// The win after the multiplier, until it has been paid.
    int64_t finalPayout = 0;
    /// Paid in place of that by games that show several machines.
    int64_t multiBonusGamePayout = 0;

protected:
    void onCreate() override { current = this; }

private:
    void bonusGameLoaded(std::string asset, Value loaded, Shared<Dict> data);
    void bonusGameFailedToLoad(std::string assetPath, Shared<Dict> data);
    Routine showCoroutine(Shared<SlotOutcome> outcome, bool shouldCreateBonusWithTransition);
    Routine releaseBonusTemplates(std::string gameKey);
    void createBonusFromWelcomeDialog();
    void createBonusWithEntireGameTransition();
    bool bringBonusIntoView();
    /// Whether the bonus about to start is free spins whose outcome holds none of them, or a board or wheel whose
    /// outcome holds no pick or spin.
    bool hasNothingToPlay() const;
    void endBonusWithNothingToPlay();
    void adopt(const Ref<SceneObject>& object);
    /// Without a known outcome the server is asked for it.
    void playGift(const Shared<InboxItem>& gift, const Shared<JSON>& knownOutcome);
    void giftedSlotOutcomeEventCallback(Shared<JSON> data);
    void challengeProgressEventCallback(Shared<JSON> data);

    static inline StaticHeld<BonusGameManager> current;

    Ref<BonusGamePresenter> _presenter;
    Ref<SceneObject> bonusSceneObject;
    Ref<SceneObject> previousBonusGame;
    OrderedMap<Ref<SceneObject>, int> bonusGameCameraLayerMap;
    bool isLoading = false;
    bool isBonusCreated = false;
    bool needToHideWings = false;
};

} // namespace casino
