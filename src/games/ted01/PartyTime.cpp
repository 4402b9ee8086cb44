/*
 * Runs the party's picking and then either ends the bonus or swaps the screen to the free spins. A
 * press draws the next entry and hands it to partyTimePickem along with continueAfterPick as its
 * callback, which decides whether picking stays open. Once it closes, endGame reveals the
 * remaining picks and chooses the way on by the number of microphones. hasPickingEnded shuts out
 * later presses, and isGameEnded lets the ending run once.
 */
#include "games/ted01/PartyTime.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "games/ted01/PartyTimeFreeSpins.h"
#include "games/ted01/PartyTimePickem.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"

namespace casino {

REGISTER_COMPONENT(PartyTime, ChallengeGame);

void PartyTime::describe(Description<PartyTime>& type)
{
    type.field("partyTimePickem", &PartyTime::partyTimePickem)
        .field("partyTimeFreeSpins", &PartyTime::partyTimeFreeSpins)
        .method("pickemButtonPressed", &PartyTime::pickemButtonPressed);
}

void PartyTime::init()
{
    pickemOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::PORTAL).as<PickemOutcome>();
    _didInit = true;
}

void PartyTime::pickemButtonPressed(Ref<SceneObject> button)
{
    // Checked before getNextEntry, so a late press does not use up an entry.
    if (!pickemOutcome || hasPickingEnded)
        return;
    doPick(button, pickemOutcome->getNextEntry());
}

void PartyTime::doPick(Ref<SceneObject> button, Shared<PickemPick> pick)
{
    if (!pick || !partyTimePickem)
        return;
    partyTimePickem->onPickSelected(button, pick, {this, &PartyTime::continueAfterPick});
}

void PartyTime::continueAfterPick(Shared<PickemPick> pick)
{
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (pick->isGameOver) {
        hasPickingEnded = true;
        // The knife takes nothing away: what the picks have collected in portalPayout becomes the
        // bonus's payout.
        presenter->currentPayout = BonusGamePresenter::portalPayout;
        StartCoroutine(endGame());
        return;
    }
    // The third microphone ends the picking wherever it lies in the order.
    const bool hasMicrophones = partyTimePickem->microphonesPicked >= PartyTimePickem::MICROPHONES_NEEDED;
    // Picking stays open only while entries remain and microphones are still short of the number
    // needed.
    if (!hasMicrophones && pickemOutcome->entryCount() > 0)
        return;
    hasPickingEnded = true;
    // The free spins are looked up by the bonusGame of the pick that closed the picking, and
    // stored before endGame starts so that they are in place when the screen changes.
    if (const Shared<SlotOutcome> freeSpins =
            SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, pick->bonusGame, true, false))
        BonusGameManager::instance()->outcomes[BonusGameType::GIFTING] = makeShared<FreeSpinsOutcome>(freeSpins);
    // Picks that run out are paid what they collected, as a knife's are.
    presenter->currentPayout = BonusGamePresenter::portalPayout;
    StartCoroutine(endGame());
}

Routine PartyTime::endGame()
{
    if (isGameEnded)
        co_return;
    // Set before the first yield, so a second call during the reveal returns at once.
    isGameEnded = true;
    co_yield StartCoroutine(partyTimePickem->revealAllPicks(pickemOutcome));
    if (partyTimePickem->microphonesPicked == PartyTimePickem::MICROPHONES_NEEDED) {
        logInfo("go to free spins");
        StartCoroutine(showFreeSpins());
    } else {
        logInfo("end game");
        // Called only on this branch; on the other one the bonus goes on as free spins.
        BonusGamePresenter::instance()->gameEnded();
    }
}

Routine PartyTime::showFreeSpins()
{
    co_yield RuxoWaitForSeconds(1);
    if (const Ref<BonusGameWings> wings = BonusGameManager::instance()->wings)
        wings->hide();
    // The free spins' parent object is the whole screen to show, just as the pickem's parent is
    // the one to remove.
    const Ref<SceneObject> screen = partyTimeFreeSpins->transform()->parent()->sceneObject();
    BonusGamePresenter::instance()->gameScreen = screen;
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->showPanel(SpinPanel::Type::FREE_SPINS);
    // partyTimePickem goes with its parent, so nothing after this may use it.
    destroy(partyTimePickem->transform()->parent()->sceneObject());
    screen->setActive(true);
    partyTimeFreeSpins->initFreespins();
    StartCoroutine(cycleBonusGameLabelText());
}

Routine PartyTime::cycleBonusGameLabelText()
{
    if (bonusGameLabelText.empty())
        co_return;
    // Has no end of its own. With three texts the index runs 0, 1, 2, then (2 + 1) % 3 = 0; at two
    // seconds each, a full turn takes six.
    for (std::size_t index = 0;; index = (index + 1) % bonusGameLabelText.size()) {
        // Fetched anew on each turn, so a missing panel just skips that text.
        if (const Held<SpinPanel> panel = SpinPanel::instance())
            panel->modifyBonusGameLabel(bonusGameLabelText[index]);
        co_yield RuxoWaitForSeconds(LABEL_SECONDS);
    }
}

} // namespace casino
