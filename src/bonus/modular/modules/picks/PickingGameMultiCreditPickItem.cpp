#include "bonus/modular/modules/picks/PickingGameMultiCreditPickItem.h"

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

void PickingGameMultiCreditPickItem::setCreditLabels(int64_t credits)
{
    const std::string text = CreditsEconomy::convertCredits(credits, true);
    for (const List<Ref<LabelWrapperComponent>>* labels : {&extraCreditLabels, &extraGrayCreditLabels}) {
        for (const Ref<LabelWrapperComponent>& label : *labels)
            label->setText(text);
    }
}

} // namespace casino
