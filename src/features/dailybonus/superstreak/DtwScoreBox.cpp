/*
 * Clears the score when the box starts, and labels the box with a friend's name or hides the name
 * box when there is no friend.
 */
#include "features/dailybonus/superstreak/DtwScoreBox.h"

#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_COMPONENT(DtwScoreBox, RuxoCoroutineBehaviour);

void DtwScoreBox::describe(Description<DtwScoreBox>& type)
{
    type.field("nameBox", &DtwScoreBox::nameBox)
        .field("nameLabel", &DtwScoreBox::nameLabel)
        .field("score", &DtwScoreBox::score);
}

void DtwScoreBox::onStart()
{
    RuxoCoroutineBehaviour::onStart();
    score->setText("");
}

// A null member only deactivates nameBox; a later call with a member sets the text but does not
// activate the box again.
void DtwScoreBox::showFriend(const Shared<SocialMember>& member)
{
    if (member)
        nameLabel->setText(member->firstName);
    else
        nameBox->setActive(false);
}

} // namespace casino
