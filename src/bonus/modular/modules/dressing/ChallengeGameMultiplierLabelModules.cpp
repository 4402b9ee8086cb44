/*
 * Changes what the round's multiplier label reads, at set-up or at the start of the round. One
 * module writes a fixed number to the label and leaves the game's multiplier alone, one sets the
 * game's multiplier and has the round refresh its label, and one shows the active reel game's
 * relative multiplier. A round without a label is allowed in all three.
 */
#include "bonus/modular/modules/dressing/ChallengeGameMultiplierLabelModules.h"

#include "bonus/modular/ModularChallengeGame.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "core/text/CommonText.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(ChallengeGameOverrideInitialMultiplierLabelOnInitModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule, ChallengeGameModule);
REGISTER_COMPONENT(ChallengeGameSetMultiplierLabelToReelGameValueOnRoundStartModule, ChallengeGameModule);

void ChallengeGameOverrideInitialMultiplierLabelOnInitModule::describe(
    Description<ChallengeGameOverrideInitialMultiplierLabelOnInitModule>& type)
{
    type.field("initialMultiplierDisplayOverride",
        &ChallengeGameOverrideInitialMultiplierLabelOnInitModule::initialMultiplierDisplayOverride);
}

void ChallengeGameOverrideInitialMultiplierLabelOnInitModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    if (round->multiplierLabel)
        round->multiplierLabel->setText(Localize::text("{0}X", initialMultiplierDisplayOverride));
}

void ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule::describe(
    Description<ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule>& type)
{
    type.field("initialMultiplierOverride",
        &ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule::initialMultiplierOverride);
}

Routine ChallengeGameOverrideInitialMultiplierValueOnRoundStartModule::executeOnRoundStart()
{
    // The multiplier is set before the refresh, and also when the round has no label to refresh.
    roundVariantParent->gameParent->currentMultiplier = initialMultiplierOverride;
    if (roundVariantParent->multiplierLabel)
        roundVariantParent->refreshMultiplierLabel();
    co_return;
}

bool ChallengeGameSetMultiplierLabelToReelGameValueOnRoundStartModule::needsToExecuteOnRoundStart()
{
    // The label is written in this query, not in a routine, so it changes whenever the question is
    // asked. The answer is true with or without a label.
    if (roundVariantParent && roundVariantParent->multiplierLabel) {
        const Ref<ReelGame> reelGame = ReelGame::activeGame();
        // With no active reel game the label falls back to a multiplier of 1.
        const int64_t multiplier = reelGame ? reelGame->relativeMultiplier() : 1;
        roundVariantParent->multiplierLabel->setText(Localize::text("{0}X", CommonText::formatNumber(multiplier)));
    }
    return true;
}

} // namespace casino
