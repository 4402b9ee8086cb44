#pragma once

#include "slots/games/AutospinIdle.h"
#include "slots/games/FreeSpinGame.h"
#include "ui/touch/SkippableWait.h"

namespace platform {
class Label;
}

namespace casino {

class StandardMutation;

/// Free spins that go uncounted until one of them brings a pick, whose prize is the number of spins that are left.
class SpinPickFreeSpins : public FreeSpinGame {
public:
    static constexpr float TIME_MOVE_REVEAL_AMOUNT = 1;
    static constexpr float TIME_AFTER_REVEAL_AMOUNT_LAND = 0.5f;
    static constexpr float TIME_BETWEEN_REVEALS = 1;
    static constexpr float TIME_AFTER_REVEALS = 0;
    static constexpr float TIME_AFTER_ALL_TW_LAND = 0.5f;

    static void describe(Description<SpinPickFreeSpins>& type);

    void initFreespins() override;
    void reelsStoppedCallback() override;

    // The pick, in the order of its steps.
    virtual Routine startPickem();
    virtual void pickemClicked(Ref<SceneObject> clicked);
    /// A machine hides the picked object first: the other values go to the objects that still show.
    virtual Routine revealPickem(int index);
    virtual Routine revealOtherPickems();
    virtual void setRevealText(int index, int64_t value, const std::string& format);
    virtual Routine revealOtherPickem(int index, int64_t value);
    virtual void cleanUpPickem();

    // The counted spins.
    /// Puts the sticky symbols of the pick's spin back on the reels.
    virtual Routine mutateMainLine();
    virtual Routine handleTWSymbols();
    Routine postPickemReelStoppedCallback();

    /// Each sits under a holder of its own, which makes the entrance.
    List<Ref<SceneObject>> pickemObjects;
    /// One for each pick object.
    List<Ref<Label>> revealTexts;
    /// Flies from the picked value to the spin counter.
    Ref<SceneObject> revealTrail;
    Ref<SceneObject> shroud;
    float TIME_MOVE_IN_PICKEM_OBJECTS = 1;
    /// From the moment the pick takes taps until one is made.
    bool isPickOffered = false;

    // These are not mapped.
    std::string REVEAL_TRAVEL_SOUND;
    std::string REVEAL_AMOUNT_LANDED_SOUND;
    std::string REVEAL_AMOUNT_LANDED_VO;
    std::string REVEAL_OTHER_SOUND;

protected:
    void update() override;
    /// Lets the pick objects take taps.
    void offerPicks();

    /// The first mutation of the spin that has just stopped, if it has any.
    Shared<StandardMutation> firstMutation() const;

    /// The first mutation of the latest spin that had any, and that of the latest spin that brought a pick.
    Shared<StandardMutation> mutations;
    Shared<StandardMutation> stickyMutation;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    AutospinIdle pickIdle;

private:
    enum class Cells { Changed, All };

    void flyIn(const Ref<SceneObject>& pickObject) const;
    void setPicksEnabled(bool isEnabled) const;
    int pickedAmount() const;
    int firstShownPick() const;
    void showValue(int index, int64_t value);
    Routine flyTrailToCounter(int index);
    void applyTriggerSymbols(const Shared<StandardMutation>& mutation, Cells cells);
};

} // namespace casino
