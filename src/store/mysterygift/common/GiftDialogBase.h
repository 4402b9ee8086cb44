#pragma once

#include "dialogs/DialogBase.h"

#include <string>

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
    /// Tells the server that the summary of this event is seen, which is when it pays the gift.
    void reportSummarySeen(const std::string& eventId);
    /// Shows the player the gift's win. Until the server's reply to the summary is read, the balance expected holds
    /// it as a claim: the player may collect before that reply or after it.
    void creditWin(const std::string& reason, bool playCreditsRollupSound);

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

private:
    /// The batch that carries the summary's report, or 0 before it has gone.
    int summaryBatch = 0;
};

} // namespace casino
