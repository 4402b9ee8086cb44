/*
 * Turns the scatter outcome into the amounts and names that a bonus shows. take fetches the next
 * entry and passes it to of, which applies the multiplier and fills two lists indexed like the
 * pick's wins. The reveal index is state kept in the object, so one bonus must draw its prizes
 * from the same instance throughout.
 */
#include "bonus/scatter/ScatterPrizes.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameType.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotAction.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

ScatterPrizes ScatterPrizes::take()
{
    ScatterPrizes prizes;
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    prizes.wheelOutcome = manager ? manager->outcomes.valueOr(BonusGameType::SCATTER).as<WheelOutcome>() : nullptr;
    // Without an outcome the caller gets empty lists, zero credits and a null wheelPick, so it
    // must check before using the pick.
    if (!prizes.wheelOutcome) {
        logError("The scatter bonus has no wheel outcome to show.");
        return prizes;
    }
    ScatterPrizes taken = of(prizes.wheelOutcome->getNextEntry());
    taken.wheelOutcome = prizes.wheelOutcome;
    taken.extraInfo = prizes.wheelOutcome->extraInfo;
    if (!taken.wheelPick)
        logError("The scatter bonus's outcome names no prize.");
    return taken;
}

ScatterPrizes ScatterPrizes::of(const Shared<WheelPick>& pick)
{
    ScatterPrizes prizes;
    prizes.wheelPick = pick;
    if (!pick)
        return prizes;
    const int64_t multiplier = BonusGameManager::instance()->currentMultiplier;
    prizes.winIndex = pick->winIndex;
    prizes.wonCredits = pick->credits * multiplier;
    prizes.currentWonSymbolName = pick->extraData;
    // The won slot is blanked rather than left out, which keeps both lists aligned with winIndex.
    // With wins of 10, 20 and 30, winIndex 1 and multiplier 5, the credits become 50, 0, 150.
    for (int i = 0; i < pick->wins.count(); ++i) {
        const bool isWon = i == prizes.winIndex;
        prizes.revealedCredits.push_back(isWon ? 0 : pick->wins[i]->credits * multiplier);
        prizes.revealedNames.push_back(isWon ? std::string() : pick->wins[i]->extraData);
    }
    return prizes;
}

void ScatterPrizes::markSummarySeen()
{
    if (BonusGamePresenter::HasBonusGameIdentifier())
        SlotAction::seenBonusSummaryScreen(BonusGamePresenter::NextBonusGameIdentifier());
}

// Measuring writes to the label, which is left holding the last amount, so the caller must set its
// real text afterwards.
float ScatterPrizes::commonTextScale(const Ref<platform::Label>& label, float smallest) const
{
    if (!label || !wheelPick)
        return smallest;
    const auto measure = [&](int64_t credits) {
        label->setText(CreditsEconomy::convertCredits(credits));
        label->fit();
        smallest = std::min(smallest, label->transform()->localScale().x);
    };
    // The won amount is measured as it will be written, at the bet: at a high bet it is several digits longer than
    // the pick's own credits, and would not fit the scale that those give.
    measure(wonCredits);
    for (const int64_t credits : revealedCredits)
        measure(credits);
    return smallest;
}

// With winIndex 1, successive calls give 0, 2, 3. There is no upper limit, so callers must check
// the index against their list.
int ScatterPrizes::nextRevealIndex()
{
    if (revealIndex == winIndex)
        ++revealIndex;
    return revealIndex++;
}

} // namespace casino
