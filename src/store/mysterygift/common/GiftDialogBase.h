#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Particles;
class RichText;
} // namespace platform

namespace casino {

/// What the gift dialogs that end on a summary share: the bet with its multipliers and the win they make, the labels
/// that show them under the game and on the summary, the screens of the wheel and the summary, the collect button,
/// and the fireball that carries a multiplier to its label.
class GiftDialogBase : public DialogBase {
public:
    static void describe(Description<GiftDialogBase>& type);

    /// The bet with its multiplier, under the game and on the summary.
    void setBetLabels();

    bool isWaitingForTouch = false;
    int64_t baseBetAmount = 0;
    int64_t betMultiplier = 1;
    int64_t multiplier = 1;
    int64_t totalWin = 0;

    Ref<SceneObject> wheelParent;
    Ref<SceneObject> wheelSpin;
    Ref<SceneObject> summaryParent;
    Ref<RichText> bottomTotalBetLabel;
    Ref<RichText> bottomMultiplierLabel;
    Ref<RichText> bottomWinAmountLabel;
    Ref<RichText> summaryTotalBetLabel;
    Ref<RichText> summaryMultiplierLabel;
    Ref<RichText> summaryWinAmountLabel;
    Ref<SceneObject> collectButton;
    Ref<RichText> collectButtonLabel;
    Ref<Particles> fireball;
    Ref<Particles> sparkleExplosion;
};

} // namespace casino
