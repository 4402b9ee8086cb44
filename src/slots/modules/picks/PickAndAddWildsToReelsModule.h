#pragma once

#include "slots/modules/picks/PickedWildsDropModule.h"

namespace platform {
class Label;
}

namespace casino {

class PickGameButton;
class UILabelStyle;

/// Before every free spin the player picks one of several objects, which tells how many wilds the spin adds and
/// whether it is the last; the others then show what they held. While the reels spin, the wilds are counted on.
class PickAndAddWildsToReelsModule : public PickedWildsDropModule {
public:
    static constexpr float TIME_BETWEEN_REVEALS = 0.5f;
    static constexpr float WAIT_BEFORE_REVEAL_OTHERS = 1.5f;

    static void describe(Description<PickAndAddWildsToReelsModule>& type);

    bool needsToExecutePreReelsStopSpinning() override { return true; }
    Routine executePreReelsStopSpinning() override;
    bool needsToExecuteOnPreSpin() override { return true; }
    Routine executeOnPreSpin() override;

    virtual Routine playPickMeAnimation(Ref<Animator> animator);
    Routine cleanupPickStage() override;
    virtual void playPickingObjectReveal(Ref<Animator> animator, bool isLastSpin, bool isUserPick) {}

    void pickButtonClicked(Ref<SceneObject> selectedButtonObj);

    Ref<Label> wildsToAddLabel;
    Ref<UILabelStyle> disabledTextStyle;
    Ref<UILabelStyle> disabledNumberStyle;
    Ref<UILabelStyle> disabledLastSpinStyle;
    Ref<UILabelStyle> enabledTextStyle;
    Ref<UILabelStyle> enabledNumberStyle;
    Ref<UILabelStyle> enabledLastSpinStyle;
    /// In the order in which the objects not picked are revealed.
    List<Ref<SceneObject>> pickingObjects;

protected:
    Routine pickMeAnimCallback() override;
    Routine revealPicks(Ref<SceneObject> selectedButtonObj);
    Routine dropSymbolEffectOnReel(int reelIndex) override;
    void showWildsToAdd() override;

private:
    static Ref<PickGameButton> buttonOf(const Ref<SceneObject>& pickingObject);
    void showNumber(const Ref<PickGameButton>& button, int wilds, const Ref<UILabelStyle>& numberStyle);
    void showLastSpin(const Ref<PickGameButton>& button, bool isLastSpin, const Ref<UILabelStyle>& style);
};

} // namespace casino
