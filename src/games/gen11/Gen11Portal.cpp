#include "games/gen11/Gen11Portal.h"

#include "bonus/picking/PickGameButton.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(Gen11Portal, PickPortal);

namespace {

/// One free-spin bonus for each of the four guardians.
constexpr int MAJOR_SYMBOLS = 4;

} // namespace

void Gen11Portal::describe(Description<Gen11Portal>& type)
{
    type.field("pickemCreditsAreVerticle", &Gen11Portal::pickemCreditsAreVerticle);
}

void Gen11Portal::setCreditText(Ref<PickGameButton> button, bool isPick)
{
    // The picked key shows the prize on its own number; one that was not picked writes it on its extra label.
    const Ref<Label> label = !button ? nullptr : isPick ? button->revealNumberLabel : button->extraLabel;
    if (!label || !SlotBaseGame::instance())
        return;
    label->setText(SlotBaseGame::instance()->getCreditBonusValueText(pickemCreditsAreVerticle));
}

Shared<SlotOutcome> Gen11Portal::getFreeSpinOutcome()
{
    // The name is the stem of the four guardians' bonuses, used as it stands.
    return SlotOutcome::getPickMajorFreeSpinOutcome(bonusOutcome, FREESPIN_OUTCOME_NAME, MAJOR_SYMBOLS);
}

} // namespace casino
