/*
 * Writes one credit amount to two lists of extra labels, normal and grey, converting it once so
 * that they all show the same text.
 */
#include "bonus/modular/modules/picks/PickingGameMultiCreditPickItem.h"

#include "bonus/BonusGamePresenter.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(PickingGameMultiCreditPickItem, PickingGameCreditPickItem);

void PickingGameMultiCreditPickItem::describe(Description<PickingGameMultiCreditPickItem>& type)
{
    type.field("extraCreditLabels", &PickingGameMultiCreditPickItem::extraCreditLabels)
        .field("extraGrayCreditLabels", &PickingGameMultiCreditPickItem::extraGrayCreditLabels);
}

// Does not call the base version, so the labels inherited from the credit item are not written
// here. Either list may be empty, but each entry in them must be set, since none is checked before
// use.
void PickingGameMultiCreditPickItem::setCreditLabels(int64_t credits)
{
    // The credits that the round counts, written as what they pay, as the pick's own label writes them.
    const std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true);
    for (const List<Ref<LabelWrapperComponent>>* labels : {&extraCreditLabels, &extraGrayCreditLabels}) {
        for (const Ref<LabelWrapperComponent>& label : *labels)
            label->setText(text);
    }
}

} // namespace casino
