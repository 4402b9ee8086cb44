/*
 * Lays out the three-line summary and starts its reveal once the base class has prepared the
 * dialog.
 */
#include "bonus/summary/BonusSummaryJXT.h"

#include "core/scene/CommonTransform.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(BonusSummaryJXT, BonusSummary);

void BonusSummaryJXT::describe(Description<BonusSummaryJXT>& type)
{
    type.field("totalLabels", &BonusSummaryJXT::totalLabels)
        .field("baseLine", &BonusSummaryJXT::baseLine)
        .field("multiplierLine", &BonusSummaryJXT::multiplierLine);
}

void BonusSummaryJXT::init()
{
    BonusSummary::init();
    // With no lines above it the total moves to y 0.
    if (!showsMultiplier())
        CommonTransform::setY(totalLabels, 0);
    StartCoroutine(showResults());
}

Routine BonusSummaryJXT::showResults()
{
    // The rules of the sum go along with the captions when the total stands alone.
    return showResultsBase({baseWinLabel, multiplierLabel, baseLine, multiplierLine});
}

} // namespace casino
