#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"

#include <optional>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class SkippableWait;
class UILabelStyle;
class WheelOutcome;
class WheelPick;

/// Two screens: one of three heads, whose pick tells how many picks follow while the others show the counts not
/// won, and a board of items that hold credits or steps of a running multiplier from 1, at which every credit amount
/// is paid. The machines' classes give their names, sounds and the sequence of one pick.
class PickCountMultiplierPickem : public ChallengeGame {
public:
    static void describe(Description<PickCountMultiplierPickem>& type);

    static constexpr const char* REVEAL_OTHERS = "reveal_others";
    static constexpr float MUSIC_FADE_OUT = 2;
    static constexpr float INTRO_VO_DELAY = 0.6f;

    void init() override;

    List<int> possiblePickCounts;
    int64_t localPickCount = 0;
    int64_t pickMultiplier = 1;
    bool screen1Complete = false;
    bool screen2Complete = false;
    bool pickMeAllowed = true;

protected:
    struct Names {
        std::string idleMusic;
        std::string secondMusic;
        std::string introVo;
        std::string pickMeSound;
        std::string pickSound;
        std::string headPickMe;
        std::string headReset;
        std::string headReveal;
        std::string headRevealNotPicked;
        std::string itemPickMe;
        std::string itemReset;
    };
    struct Timings {
        float minTimeAnim = 2;
        float maxTimeAnim = 5;
        float pickMeWait = 1;
        float preHeadRevealWait = 1.5f;
        float postHeadRevealWait = 1;
        float timeBetweenReveals = 0.25f;
        float preItemRevealWait = 0;
        float postItemRevealWait = 1;
    };

    void update() override;

    virtual const Names& names() const = 0;
    virtual Timings timings() const = 0;
    /// The counts that the heads can show, before the won one is taken out.
    virtual List<int> pickCounts() const = 0;
    virtual void showCount(int head, int count, bool picked) = 0;
    virtual std::string picksLeftText() const = 0;
    /// Between the head's pick and the decoys, after the first wait.
    virtual void headsRevealing() {}
    virtual void revealUnpicked(int index, const Shared<PickemPick>& reveal) = 0;
    /// Runs before the bonus ends, once every item has opened.
    virtual Routine beforeTheEnd() { co_return; }

    /// The machine keeps the open flags of its heads and items under its own names.
    virtual List<bool>& headsOpen() = 0;
    virtual List<bool>& itemsOpen() = 0;

    /// True when the head was taken and the decoys are to be revealed next.
    bool headSelected(const Ref<SceneObject>& head);
    /// The index of the item taken, or -1 when the click takes nothing.
    int itemSelected(const Ref<SceneObject>& item);
    Routine pickMeCallback();
    Routine revealHeads();
    void beginSecondScreen();
    /// Opens the board again while picks are left; true once they are used up and the end reveal is due.
    bool picksUsedUp();
    Routine revealAllItems();

    void play(const List<Ref<Animator>>& animators, int index, const std::string& state);
    static void restyle(const Ref<Label>& label, const Ref<UILabelStyle>& style);
    static void setText(const Ref<Label>& label, const std::string& text);
    std::string plusText(const PickemPick& pick) const;
    /// What an item that the pick opened shows of these credits: a multiplier step that carries none keeps its step
    /// ("+2X") in sight, where "0" would lose what it revealed.
    std::string valueText(const PickemPick& pick, int64_t credits) const;

    template <class T>
    static Ref<T> at(const List<Ref<T>>& list, int index)
    {
        return list.hasIndex(index) ? list[index] : nullptr;
    }

    Ref<SceneObject> screen1Objects;
    Ref<SceneObject> screen2Objects;
    List<Ref<SceneObject>> headButtons;
    List<Ref<Animator>> headAnimators;
    List<Ref<SceneObject>> itemButtons;
    List<Ref<Animator>> itemAnimators;
    List<Ref<Label>> revealNumbers;
    List<Ref<Label>> secondNumbers;
    Ref<Label> pickAmountLabel;
    Ref<Label> multiplierLabel;
    Ref<Label> winAmountLabel;
    Ref<UILabelStyle> multiplierStyle;
    Ref<UILabelStyle> multiplierShadowStyle;
    Ref<UILabelStyle> grayedOutMultiplierStyle;
    Ref<UILabelStyle> grayedOutNumberStyle;
    Ref<SceneObject> sparkleTrail;
    Ref<SceneObject> sparklePop;

    Shared<WheelOutcome> wheelOutcome;
    Shared<WheelPick> wheelPick;
    Shared<PickemOutcome> pickemOutcome;
    Shared<PickemPick> pickemPick;
    std::optional<CoroutineRepeater> pickemRepeater;
    Shared<SkippableWait> revealWait;
};

} // namespace casino
