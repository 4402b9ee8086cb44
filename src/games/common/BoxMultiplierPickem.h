#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class ClipPlayer;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class SkippableWait;

/// A row of items and a box whose multiplier rises by one with each credit item: the item's credits fly into the box,
/// are paid times its multiplier, and the next of three boxes slides in one higher. An item that ends the game pays
/// its own credits unmultiplied. The machines' classes give their clips and sounds, and how an ending item looks.
class BoxMultiplierPickem : public ChallengeGame {
public:
    static void describe(Description<BoxMultiplierPickem>& type);

    static constexpr float MIN_TIME_PICKME = 2;
    static constexpr float MAX_TIME_PICKME = 7;
    static constexpr float TIME_PICKME_SHAKE = 2;
    static constexpr float PUNCH_ICON_SCALE = 1;
    static constexpr float PICK_WAIT_TIME = 0.1f;
    static constexpr float PICK_REVEAL_WAIT_TIME = 0.5f;
    static constexpr float END_TEXT_REVEAL_WAIT = 2.5f;
    static constexpr float POST_END_ROLLUP_WAIT = 0.5f;
    static constexpr float PICK_SPARKLE_SETUP_TIME = 0.35f;
    static constexpr float BUTTON_MOVE_TIME_1 = 0.35f;
    static constexpr float BUTTON_MOVE_TIME_2 = 0.5f;
    static constexpr float PRE_LID_ON_WAIT_TIME = 0.1f;
    static constexpr float PRE_BOX_SLIDE_WAIT_TIME = 0.2f;
    static constexpr float POST_PICK_RING_UP_WAIT = 0.2f;
    static constexpr float PICK_ROLL_UP_WAIT = 0.1f;
    static constexpr float PRE_TEXT_REVEAL_DESTROY = 0.3f;
    static constexpr float PRE_REVEALS_WAIT_TIME = 0.5f;
    static constexpr float POST_REVEALS_WAIT_TIME = 0.5f;
    static constexpr const char* PICK_ME_SOUND = "rollover_sparkly";
    static constexpr float TRAVEL_SOUND_DELAY = 0.2f;
    static constexpr float BOX_SLIDES_DELAY = 0.3f;

    void init() override;

    int currentMultiplier = 1;

protected:
    struct Sounds {
        std::string intro;
        std::string travel;
        std::string landed;
        std::string lidOn;
        std::string boxSlides;
        std::string ringUp;
    };

    void update() override;

    virtual const Sounds& sounds() const = 0;
    /// The nine clips of the box animation, three for each box: open, idle, close.
    virtual const List<std::string>& boxAnimNames() const = 0;
    virtual float timeBetweenReveals() const = 0;
    /// The pause after the item has landed in the box.
    virtual float postLandWait() const = 0;
    virtual void startMusic() = 0;
    /// The item that the idle cue may pick, among every item or only those left.
    virtual Ref<SceneObject> pickMeItem() = 0;
    /// What the click shows of the item before its pick is revealed.
    virtual void prepareReveal(int index) = 0;
    /// Plays out an ending item, its rollup and the end reveal, and ends the game.
    virtual Routine revealGameOver(Shared<PickemPick> pick, Ref<SceneObject> button, int index) = 0;
    /// The sound played as a credit item starts, if any.
    virtual void creditPickStarted() {}
    /// The sound of each item opened at the end.
    virtual void playRevealSound() = 0;
    /// Whether the flying texts keep their depth rather than take the box's.
    virtual bool textsKeepTheirDepth() const { return false; }
    /// Whether the effect of the landing stays until the lid has closed.
    virtual bool landingStaysForTheLid() const { return true; }
    /// The objects that fly from the item into the box besides the sparkle and the button.
    virtual List<Ref<SceneObject>> flyingTexts(int index) const = 0;
    /// The item has landed: its labels go, and a machine may forget it.
    virtual void creditPickLanded(int index) = 0;
    /// Shows one item that the player did not pick, greyed. False when no item is left to show it on.
    virtual bool revealOne(const Shared<PickemPick>& reveal) = 0;
    /// After a credit item has been paid and the next box is open; a machine may end the game here.
    virtual Routine creditPickDone() { co_return; }

    void pickemButtonPressed(const Ref<SceneObject>& button);
    Routine pickMeCallback();
    Routine revealPick(Shared<PickemPick> pick, Ref<SceneObject> button, int index);
    Routine revealCreditPick(Shared<PickemPick> pick, Ref<SceneObject> button, int index);
    Routine revealAllPicks();

    void setBoxLabels(const std::string& text);
    void playBoxClip(int multiplier, int offset);
    Ref<SceneObject> effectAt(const Ref<SceneObject>& effectTemplate, const Ref<SceneObject>& at);
    Routine rollupTo(int64_t start, int64_t end);
    static void greyLabel(const Ref<Label>& label);
    static void clearStyler(const Ref<Label>& label);

    template <class T>
    static Ref<T> at(const List<Ref<T>>& list, int index)
    {
        return list.hasIndex(index) ? list[index] : nullptr;
    }

    List<Ref<SceneObject>> buttonSelections;
    List<Ref<Label>> revealTexts;
    List<Ref<Label>> endTexts;
    Ref<Label> winLabel;
    Ref<ClipPlayer> boxAnim;
    Ref<Label> boxLabel;
    Ref<Label> boxShadowLabel;
    Ref<SceneObject> shoeRevealEffect;
    Ref<SceneObject> textRevealEffect;
    Ref<SceneObject> sparkleTrailEffect;
    Ref<SceneObject> winBoxParticleEffect;

    Shared<PickemOutcome> pickemOutcome;
    bool shouldAnimate = true;
    /// Set once the game has begun to end, after which no click takes a pick.
    bool ending = false;
    Shared<SkippableWait> revealWait;
    std::optional<CoroutineRepeater> pickMeController;
    Vec3 textCloneScale{88, 88, 1};
};

} // namespace casino
