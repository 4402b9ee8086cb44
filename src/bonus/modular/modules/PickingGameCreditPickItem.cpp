/*
 * Writes a credit amount on a pick item's normal and grey labels and can count both from one
 * amount to another. Other modules find the right component through the static lookup, then call
 * setCreditLabels, which also stores the amount as the start for a later rollup. Either label may
 * be missing and is then skipped.
 */
#include "bonus/modular/modules/PickingGameCreditPickItem.h"

#include "bonus/BonusGamePresenter.h"
#include "core/text/CommonText.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/routines/RuxoCoroutine.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(PickingGameCreditPickItem, PickingGameBasePickItemAccessor);

void PickingGameCreditPickItem::describe(Description<PickingGameCreditPickItem>& type)
{
    type.field("creditLabel", &PickingGameCreditPickItem::creditLabel)
        .field("grayCreditLabel", &PickingGameCreditPickItem::grayCreditLabel)
        .field("creditsPickItemType", &PickingGameCreditPickItem::creditsPickItemType)
        .field("isVerticalText", &PickingGameCreditPickItem::isVerticalText);
}

Ref<PickingGameCreditPickItem> PickingGameCreditPickItem::getPickingGameCreditsPickItemForType(
    const Ref<SceneObject>& pickObject, CreditsPickItemType type)
{
    // Default is only the fallback. With components Default A, Jackpot B and Default C, asking for
    // Jackpot gives B and asking for Bad gives C, while asking for Default gives A, since an exact
    // match returns at once. With neither kind present the result is null.
    Ref<PickingGameCreditPickItem> lastDefault;
    for (const Ref<PickingGameCreditPickItem>& item : pickObject->components<PickingGameCreditPickItem>()) {
        if (item->creditsPickItemType == type)
            return item;
        if (item->creditsPickItemType == CreditsPickItemType::Default)
            lastDefault = item;
    }
    return lastDefault;
}

void PickingGameCreditPickItem::setCreditLabels(int64_t credits)
{
    // The credits that the round counts, written as what they pay.
    std::string text = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), !isVerticalText);
    if (isVerticalText)
        text = CommonText::makeVertical(text);
    if (creditLabel)
        creditLabel->setText(text);
    if (grayCreditLabel)
        grayCreditLabel->setText(text);
    // Holds the credits as passed in, not the converted sum on the label, because the rollup that
    // takes only an end value starts from here.
    currentCreditsValue = credits;
}

Ref<Transform> PickingGameCreditPickItem::getCreditLabelTransform() const
{
    // Null when the item has no creditLabel, so a caller that needs a position depends on that
    // label being set.
    return creditLabel ? creditLabel->transform() : nullptr;
}

Routine PickingGameCreditPickItem::rollupOnCreditsLabels(int64_t startingCredits, int64_t endingCredits)
{
    // Both rollups are started before either is waited for, so the two labels count side by side.
    // Waiting inside the first loop would hold the grey label back until the other was done.
    List<Shared<RuxoCoroutine>> rollups;
    for (const Ref<LabelWrapperComponent>& label : {creditLabel, grayCreditLabel}) {
        if (label)
            rollups.push_back(StartCoroutine(
                SlotUtils::rollup(startingCredits, endingCredits, label, true, 0, true, true, {}, {}, true)));
    }
    for (int i = 0; i < rollups.count(); ++i)
        co_yield rollups[i];
}

Routine PickingGameCreditPickItem::rollupOnCreditsLabels(int64_t endingCredits)
{
    // After setCreditLabels(500), a call with 1500 counts from 500 to 1500.
    co_yield StartCoroutine(rollupOnCreditsLabels(currentCreditsValue, endingCredits));
}

} // namespace casino
