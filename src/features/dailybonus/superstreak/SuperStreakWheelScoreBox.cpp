/*
 * Registers the score box under a super streak wheel and fills its name label from the friend
 * given to that wheel.
 */
#include "features/dailybonus/superstreak/SuperStreakWheelScoreBox.h"

#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_COMPONENT(SuperStreakWheelScoreBox, DtwScoreBox);

void SuperStreakWheelScoreBox::describe(Description<SuperStreakWheelScoreBox>& type)
{
    type.field("userName", &SuperStreakWheelScoreBox::userName);
}

void SuperStreakWheelScoreBox::showFriend(const Shared<SocialMember>& member)
{
    // Without a friend the label's whole object is switched off, so the box shows no name.
    if (member)
        userName->setText(Localize::toUpper(member->firstName));
    else
        userName->sceneObject()->setActive(false);
}

} // namespace casino
