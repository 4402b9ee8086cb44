/*
 * Works out the pool amounts of a character wheel, writes them and the credit slices on labels,
 * and tracks which picks have been revealed. It keeps no state of its own: amounts go into the
 * caller's storage, and a reveal label's alpha is the only record that its pick has been shown. A
 * screen reads its round first, since a failed read ends the bonus, and the pick'em helpers serve
 * once a character's slice has opened one.
 */
#include "bonus/wheel/CharacterWheelPools.h"

#include "app/GameState.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/text/Localize.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotGameData.h"
#include "slots/display/ProgressivePools.h"
#include "slots/games/SlotBaseGame.h"
#include "store/CreditsEconomy.h"

namespace casino {

// One amount comes back for each pay table name, in the same order. When the machine lists pools,
// they are matched to the names by position alone and the names themselves are not read. Otherwise
// a base payout of 500 at a bet of 3 and a base wager multiplier of 2 gives 3000.
List<int64_t> CharacterWheelPools::amounts(const List<std::string>& basePayoutPaytables)
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const int64_t bet = baseGame ? baseGame->multiplier() : 1;
    const List<Shared<JSON>> pools =
        baseGame && baseGame->slotGameData ? baseGame->slotGameData->progressivePools : List<Shared<JSON>>();
    const Shared<ProgressivePools> playerPools = SlotsPlayer::instance()->progressivePools;
    List<int64_t> amounts;
    for (int j = 0; j < basePayoutPaytables.count(); ++j) {
        if (!pools.empty()) {
            const std::string keyName = pools.hasIndex(j) ? pools[j]->getString("key_name", "") : "";
            amounts.push_back(playerPools ? playerPools->getPoolCredits(keyName, bet, false) : 0);
            continue;
        }
        amounts.push_back(BonusGamePaytable::getBasePayoutCreditsForPaytable("pickem", basePayoutPaytables[j], "1", -1)
            * bet * GameState::baseWagerMultiplier());
    }
    return amounts;
}

int64_t CharacterWheelPools::creditsOf(const PickemPick& pick)
{
    return pick.credits * BonusGameManager::instance()->currentMultiplier;
}

// `creditsOf` has already applied the bonus's multiplier, so leaving the presenter's own on would
// apply one to the sum again.
void CharacterWheelPools::payPicksAsTheyAre()
{
    BonusGamePresenter::instance()->useMultiplier = false;
}

Shared<WheelPick> CharacterWheelPools::readRound(Shared<WheelOutcome>& outcome, const char* screen)
{
    outcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<WheelOutcome>();
    const Shared<WheelPick> round = outcome ? outcome->getNextEntry() : nullptr;
    // Checking the index here lets the caller use `winIndex` on the round's wins without a check
    // of its own.
    if (round && round->wins.hasIndex(round->winIndex))
        return round;
    logError(std::string(screen) + " - init - the bonus has no wheel outcome, so it ends.");
    // The bonus has already been ended when null is returned, so the caller only has to stop its
    // own set-up.
    BonusGamePresenter::instance()->gameEnded();
    return nullptr;
}

void CharacterWheelPools::writeSliceCredits(const WheelPick& round, const List<Ref<Label>>& wheelTexts)
{
    // Counts labels, not slices: wins of 100, 0 and 250 fill labels 0 and 1.
    int label = 0;
    for (const Shared<WheelPick>& win : round.wins) {
        if (win->credits != 0 && wheelTexts.hasIndex(label))
            wheelTexts[label++]->setText(CommonText::makeVertical(
                CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(win->credits), false)));
    }
}

void CharacterWheelPools::showPools(
    std::span<int64_t> pools, std::span<const char* const> basePayoutPaytables, const List<Ref<Label>>& poolLabels)
{
    const List<int64_t> worked = amounts(List<std::string>(basePayoutPaytables.begin(), basePayoutPaytables.end()));
    for (int j = 0; j < static_cast<int>(pools.size()); ++j) {
        // The caller's span keeps the plain credits for later payment, while the label gets the
        // converted text.
        pools[j] = worked.hasIndex(j) ? worked[j] : 0;
        if (poolLabels.hasIndex(j) && poolLabels[j])
            poolLabels[j]->setText(CreditsEconomy::convertCredits(pools[j]));
    }
}

void CharacterWheelPools::showChosenPool(const List<Ref<Label>>& poolLabels, int pool, const Ref<Label>& header)
{
    const Ref<Label> chosen = poolLabels.hasIndex(pool) ? poolLabels[pool] : nullptr;
    if (!chosen)
        return;
    // Only the children go off; the label itself stays, as its text is still to be copied.
    for (const Ref<Transform>& child : chosen->transform()->children())
        child->sceneObject()->setActive(false);
    if (header)
        header->setText(chosen->text());
}

void CharacterWheelPools::writePicksRemaining(const Ref<Label>& label, const Shared<PickemOutcome>& pickem)
{
    if (label && pickem)
        label->setText(Localize::textUpper("{0}_picks_remaining", pickem->entryCount()));
}

void CharacterWheelPools::reveal(const Ref<Label>& label, const std::string& text)
{
    if (!label)
        return;
    label->setText(text);
    // `firstHiddenReveal` goes by this alpha, so setting the text alone would leave the pick
    // counted as hidden.
    label->setAlpha(1);
}

int CharacterWheelPools::firstHiddenReveal(const List<Ref<Label>>& reveals)
{
    for (int k = 0; k < reveals.count(); ++k) {
        // The test is for exactly 0: a label that is faded but still partly visible counts as
        // revealed.
        if (reveals[k] && reveals[k]->alpha() == 0)
            return k;
    }
    return -1;
}

void CharacterWheelPools::setCollider(const Ref<SceneObject>& object, bool enabled)
{
    if (const Ref<TouchArea> area = object ? object->component<TouchArea>() : nullptr)
        area->setEnabled(enabled);
}

} // namespace casino
