#include "games/dravik01/Dravik01Portal.h"

#include "bonus/picking/PickGameButton.h"
#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(Dravik01Portal, PickPortal);

namespace {

/// One free-spin bonus for each of the four dragons.
constexpr int MAJOR_SYMBOLS = 4;

} // namespace

void Dravik01Portal::describe(Description<Dravik01Portal>&) {}

void Dravik01Portal::setCreditText(Ref<PickGameButton> button, bool)
{
    // Picked or not, an egg of credits writes the prize, real or made up, on its own number.
    if (!button || !button->revealNumberWrapper || !SlotBaseGame::instance())
        return;
    button->revealNumberWrapper->labelWrapper()->setText(SlotBaseGame::instance()->getCreditBonusValueText(false));
}

Shared<SlotOutcome> Dravik01Portal::getFreeSpinOutcome()
{
    // The name is the stem of the four dragons' bonuses, used as it stands.
    return SlotOutcome::getPickMajorFreeSpinOutcome(bonusOutcome, FREESPIN_OUTCOME_NAME, MAJOR_SYMBOLS);
}

} // namespace casino
