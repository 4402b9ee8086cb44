/*
 * Fills the labels of a wheel from the round's pay table during round setup. The base class pairs
 * labels with entries by index and leaves the text itself to populateLabel, which the credits
 * module supplies. A change in the number of slices resizes the label list but writes no text, so
 * new places stay blank until they are given labels and populated.
 */
#include "bonus/modular/modules/wheel/WheelGamePopulateLabelsOnInitModule.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "core/text/CommonText.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(WheelGamePopulateLabelsOnInitModule, WheelGameModule);
REGISTER_COMPONENT(WheelGamePopulateLabelsWithCreditsOnInitModule, WheelGamePopulateLabelsOnInitModule);

void WheelGamePopulateLabelsOnInitModule::describe(Description<WheelGamePopulateLabelsOnInitModule>& type)
{
    using M = WheelGamePopulateLabelsOnInitModule;
    type.field("wheelLabels", &M::wheelLabels).field("makeLabelFontSizesEqual", &M::makeLabelFontSizesEqual);
}

void WheelGamePopulateLabelsOnInitModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    WheelGameModule::executeOnRoundInit(round);
    populatePanelLabels();
}

void WheelGamePopulateLabelsOnInitModule::populatePanelLabels()
{
    // A round without a pay table is treated as one with no entries, so no label is written.
    const ModularChallengeGameOutcome::Entries entries =
        roundVariantParent->outcome->getAllWheelPaytableEntriesForRound(roundVariantParent->roundIndex)
            .value_or(ModularChallengeGameOutcome::Entries{});
    // A mismatch is reported but doesn't stop the work: with 12 entries and 10 labels, the first
    // 10 are written and the last 2 entries are left out.
    if (entries.count() != wheelLabels.count()) {
        logError(formatText("wheelEntryList ({0}) from data != wheelLabels ({1}) set in template", entries.count(),
            wheelLabels.count()));
    }
    // A label beyond the pay table has no slice to show and keeps its own text.
    for (int i = 0; i < wheelLabels.count() && i < entries.count(); ++i) {
        // A gap skips its entry as well, so label 4 still shows entry 4 when label 3 is unset.
        if (wheelLabels[i])
            populateLabel(wheelLabels[i], entries[i]);
    }
    // Done after the loop, when the texts that the sizes have to suit are in place.
    if (makeLabelFontSizesEqual)
        CommonText::makeLabelFontSizesEqual(wheelLabels);
}

void WheelGamePopulateLabelsOnInitModule::executeOnNumberOfWheelSlicesChanged(int newSize)
{
    // Growing from 8 to 10 adds two unset places, which populatePanelLabels skips; shrinking from
    // 8 to 6 drops the last two labels. One of the two loops at most does any work.
    while (wheelLabels.count() < newSize)
        wheelLabels.push_back(nullptr);
    while (wheelLabels.count() > newSize)
        wheelLabels.pop_back();
}

void WheelGamePopulateLabelsWithCreditsOnInitModule::populateLabel(
    Ref<LabelWrapperComponent> label, Shared<ModularChallengeGameOutcomeEntry> entry)
{
    // populatePanelLabels has already skipped unset labels; this check covers direct calls. The
    // entry isn't checked and must be set.
    if (label)
        label->setText(CommonText::makeVertical(
            CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(entry->credits()), false)));
}

} // namespace casino
