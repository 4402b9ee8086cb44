#include "games/com06/Com06Portal.h"

#include "bonus/picking/PickGameButton.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(Com06Portal, PickPortal);

void Com06Portal::describe(Description<Com06Portal>& type)
{
    type.field("knifeAnimator", &Com06Portal::knifeAnimator)
        .field("knifeAnimationNames", &Com06Portal::knifeAnimationNames)
        .field("KNIFE_ANIM_LENGTH", &Com06Portal::KNIFE_ANIM_LENGTH)
        .field("KNIFE_THROW", &Com06Portal::KNIFE_THROW);
}

Routine Com06Portal::gameSpecificSelectedCoroutine(Ref<PickGameButton> button)
{
    if (button && button->animator)
        button->animator->play(PICKME_ANIM_NAME);
    if (!KNIFE_THROW.empty())
        Audio::play(KNIFE_THROW);
    // A target with no throw of its own takes none, but the reveal still waits as long as a throw lasts.
    const int index = pickButtons.indexOf(button);
    if (knifeAnimator && knifeAnimationNames.hasIndex(index))
        knifeAnimator->play(knifeAnimationNames[index]);
    else
        logWarning(formatText("The knife thrower has no throw for the pick button {0}.", index));
    co_yield RuxoWaitForSeconds(KNIFE_ANIM_LENGTH);
}

void Com06Portal::setCreditText(Ref<PickGameButton> button, bool)
{
    // Picked or not, a target of credits shows the prize, real on a credit bonus, else made up anew.
    if (!button || !SlotBaseGame::instance())
        return;
    const std::string amount = CreditsEconomy::convertCredits(SlotBaseGame::instance()->getCreditMadeupValue(), true);
    for (const Ref<Label>& label : {button->revealNumberLabel, button->revealNumberOutlineLabel}) {
        if (label)
            label->setText(amount);
    }
}

} // namespace casino
