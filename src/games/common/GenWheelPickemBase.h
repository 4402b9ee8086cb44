#pragma once

#include "bonus/ChallengeGame.h"
#include "platform/math/Vector.h"
#include "ui/touch/SkippableWait.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class GenPickemRoundObjs;
class UILabelStyle;
class UILabelStyler;
class WheelOutcome;
class WheelPick;

/// A bonus played in rounds: a few items fly in, the player picks one, it shows the result that the server chose
/// for the round, the win counts up, and the others then show the round's other results in the pay table's order.
/// The machines' classes give the sounds and the way an item is picked.
class GenWheelPickemBase : public ChallengeGame {
public:
    static void describe(Description<GenWheelPickemBase>& type);

    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr float WAIT_BEFORE_PAYOUT = 0.5f;

    void init() override;

    /// The sound of each value revealed on an item left unpicked; empty for none.
    virtual std::string revealAudioKey() const = 0;
    virtual void onPickSelected(const Ref<SceneObject>& button);
    virtual void pickSelectedHandler();
    virtual Routine updateWinText(int64_t val);
    virtual void startRound();
    virtual Routine animateItemsToStartLocation();
    virtual void animateItemToStartLocationCallback();
    virtual void animateItemsToStartLocationsComplete();

    void setNextRound();
    Routine revealRemaining(int revealIndex);

protected:
    /// Shows the chosen result on the picked item, as the picked item's own style.
    void showPickedValue();
    /// The count of the round's win beside the bonus's total, then the payout and the reveal of the others.
    Routine countWin(int64_t val, bool winTextSound);

    List<Ref<UILabelStyler>> revealTextStylers;
    Ref<UILabelStyle> inactiveRevealTextStyle;
    Ref<Label> winText;
    Ref<Label> totalWinText;
    List<Ref<GenPickemRoundObjs>> rounds;
    Ref<Label> roundNumberText;
    Ref<Label> instructionText;
    float roundStartAnimLength = 1.5f;
    float delayBetweenStartAnims = 0;
    List<Vec3> onScreenItemPositions{{-563, -61, -1}, {724, -52, -1}, {-759, -376, -1}, {334, -331, -1}};
    List<Vec3> offScreenItemPositions{{-1663, -130, -1}, {1628, -83, -1}, {-1770, -500, -1}, {1376, -430, -1}};

    Shared<WheelOutcome> outcome;
    int roundNum = -1;
    List<Ref<SceneObject>> activeObjects;
    float animMutex = 0;
    int pickedIndex = -1;
    Shared<WheelPick> currentPick;
    Ref<UILabelStyle> defaultRevealTextStyle;
    Shared<SkippableWait> revealWait = makeShared<SkippableWait>();
    bool isAnimating = false;

private:
    static void setLabelShown(const Ref<UILabelStyler>& styler, bool shown);
};

} // namespace casino
