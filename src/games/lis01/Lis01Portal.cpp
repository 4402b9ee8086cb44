#include "games/lis01/Lis01Portal.h"

#include "bonus/BonusGamePresenter.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(Lis01Portal, PortalWithLabelWrapperCredits);

void Lis01Portal::describe(Description<Lis01Portal>& type)
{
    type.field("tranistionSounds", &Lis01Portal::tranistionSounds);
}

void Lis01Portal::init()
{
    // The sounds run beside the portal's own intro.
    StartCoroutine(AudioListController::playListOfAudioInformation(tranistionSounds));
    PickPortal::init();
    carryCreditPrizeToTheSpin();
}

void Lis01Portal::carryCreditPrizeToTheSpin()
{
    // The pads come in the reevaluation that completes the set, apart from the spin's own outcome. The base game
    // shows and pays a credit prize from the spin's outcome, which must then carry it, or the prize would be shown
    // as nothing and never paid.
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Shared<SlotOutcome> spin = baseGame ? baseGame->getCurrentOutcome() : nullptr;
    if (!spin || !bonusOutcome || spin == bonusOutcome || !bonusOutcome->isCredit)
        return;
    spin->isCredit = true;
    spin->winAmount = bonusOutcome->winAmount;
    BonusGamePresenter::instance()->setPayoutTimesBet(baseGame->getCreditBonusValue());
}

} // namespace casino
