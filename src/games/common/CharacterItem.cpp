/*
 * Shows a pick object's credits, icon sparkle and greyed look. Startup of a reveal goes through
 * startReveal, which sets the flag that isRevealed reports and then has setCreditText fill the
 * label; greying is left to grayOutPickObject, shared with CharacterStall.
 */
#include "games/common/CharacterItem.h"

#include "bonus/BonusGamePresenter.h"
#include "games/common/CharacterStall.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(CharacterItem, Component);

void CharacterItem::describe(Description<CharacterItem>& type)
{
    type.field("revealSprites", &CharacterItem::revealSprites)
        .field("creditText", &CharacterItem::creditText)
        .field("revealAnim", &CharacterItem::revealAnim)
        .field("iconSparkleObj", &CharacterItem::iconSparkleObj);
}

void CharacterItem::grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle)
{
    grayOutPickObject(revealSprites, {creditText}, grayedOutRevealStyle);
}

void CharacterItem::setCreditText(int64_t credits)
{
    // The label shows what paidFor makes of the credits, not the raw argument. An item without a
    // label skips the text but still counts as revealed.
    if (creditText)
        creditText->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits), true));
}

void CharacterItem::startReveal(int64_t creditAmount)
{
    _isRevealed = true;
    setCreditText(creditAmount);
}

void CharacterItem::showIconSparkle(bool isPlayingIconReveal)
{
    if (isPlayingIconReveal && iconSparkleObj)
        iconSparkleObj->setActive(true);
}

} // namespace casino
