#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"
#include "platform/base/OrderedMap.h"

#include <optional>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class SkippableWait;

/// A board of sixteen items whose picks each send a gem to the row of one of five prize icons, until "M1" has
/// three or another icon two: that icon wins, the final pick's credits are paid and the rest open greyed. The
/// machines' classes give the names of their clips and sounds and what differs in their timing.
class GemCollectionPickem : public ChallengeGame {
public:
    static void describe(Description<GemCollectionPickem>& type);

    static constexpr const char* REVEAL_NOT_CHOSEN = "reveal_not_chosen";
    static constexpr const char* TRAIL_MOVE_SOUND = "value_move";
    static constexpr const char* TRAIL_LAND_SOUND = "value_land";
    static constexpr float TRAIL_MOVE_TIME = 1;
    static constexpr float GEM_IDLE_WAIT_TIME = 1;
    static constexpr float WAIT_AFTER_PICKME_ANIM = 1;
    static constexpr float REVEAL_WAIT_AFTER_COLLIDER_DISABLE = 0.5f;
    static constexpr float WAIT_BEFORE_SUMMARY_TIME = 1;

    void init() override;

protected:
    void update() override;

    /// The two last characters of a pick's text.
    static std::string gemOf(const PickemPick& pick);
    static bool isWinningCount(const std::string& gem, int count);

    void itemClicked(const Ref<SceneObject>& item);
    Routine pickeMeCallback();
    Routine flyToGem(std::string selectedGem, int index, Ref<SceneObject> item);
    Routine beginIdleGemAnimation(Ref<SceneObject> targetGem, std::string selectedGem);
    Routine revealAllCoffins();

    virtual float minTime() const = 0;
    virtual float maxTime() const = 0;
    virtual float timeBetweenReveals() const = 0;
    virtual std::string introSound() const = 0;
    virtual std::string pickMeSound() const = 0;
    virtual std::string pickMeState() const = 0;
    virtual std::string pickedSound() const = 0;
    virtual std::string revealState(const std::string& gem) const = 0;
    /// The child under an item's animator that shows the gem, which the end reveal greys.
    virtual std::string revealedChild(const std::string& gem) const = 0;
    virtual std::string gemRevealClip(const std::string& gem, int gemsBefore) const = 0;
    virtual std::string gemIdleClip(const std::string& gem, int gemsAfter) const = 0;
    virtual std::string finalSound() const = 0;
    virtual std::string summarySound() const = 0;
    /// The sounds of a gem that starts its flight.
    virtual void playRevealSounds(const std::string& gem) = 0;
    /// After the gem has landed, and before the end test.
    virtual void gemLanded(const std::string& gem) {}
    /// After a pick that did not win, before the next pick is taken.
    virtual void pickDidNotWin(const std::string& gem) {}
    virtual void glow(const std::string& gem) = 0;
    /// Between the winning gem's glow and the payout.
    virtual float waitBeforePayout() const { return 0; }
    virtual void onInit() {}

    Ref<SceneObject> slotFor(const std::string& gem, int index) const;
    const List<Ref<SceneObject>>& slotsOf(const std::string& gem) const;
    Ref<Animator> animatorOf(int index) const;
    void setCollidersOfUnopened(bool enabled);

    List<Ref<SceneObject>> items;
    List<Ref<Animator>> itemAnimators;
    List<Ref<SceneObject>> icons;
    List<Ref<SceneObject>> m1Gems;
    List<Ref<SceneObject>> m2Gems;
    List<Ref<SceneObject>> m3Gems;
    List<Ref<SceneObject>> m4Gems;
    List<Ref<SceneObject>> m5Gems;
    List<Ref<Label>> winLabels;
    Ref<SceneObject> sparkleTrail;

    bool gameEnded = false;
    OrderedMap<std::string, int> gemCount;
    OrderedMap<int, bool> coffinRevealed;
    OrderedMap<std::string, Ref<SceneObject>> allIcons;
    Shared<PickemOutcome> pickemOutcome;
    Shared<PickemPick> currentPick;
    std::optional<CoroutineRepeater> pickemRepeater;
    Shared<SkippableWait> revealWait;
};

} // namespace casino
