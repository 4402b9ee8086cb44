/*
 * Turns the bonus won by the current spin into a single picking round and leads on to that bonus
 * when the round ends. Before the base class sets up, init searches the spin's tree of outcomes,
 * files what it finds with the bonus manager and builds a round of one selected pick and shuffled
 * leftovers. The search also sets portalType, the state that the rest depends on: NONE ends the
 * portal at once, CREDITS returns to the base game, and the other two create the won bonus.
 */
#include "bonus/portals/ModularPickPortal.h"

#include "app/GameState.h"
#include "bonus/BonusGame.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/outcomes/BasePick.h"
#include "bonus/outcomes/CrosswordOutcome.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/collections/CommonDataStructures.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/games/SlotModule.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ModularPickPortal, ModularChallengeGame);

namespace {

using PortalType = ModularPickPortal::PortalTypeEnum;

/// How each pay table type is read for the portal.
enum class PaytableKind { Pickem, BaseBonus, Crossword, Wheel, FreeSpin };

const OrderedMap<std::string, PaytableKind>& paytableKinds()
{
    // Built once, on the first call, and shared by later ones. A pay table type that is not listed
    // here counts as unknown in kindOf.
    static const OrderedMap<std::string, PaytableKind> kinds = {{"pickem", PaytableKind::Pickem},
        {"base_bonus", PaytableKind::BaseBonus}, {"crossword", PaytableKind::Crossword}, {"wheel", PaytableKind::Wheel},
        {"free_spin", PaytableKind::FreeSpin}};
    return kinds;
}

// Empty in three cases: the outcome names no bonus game, the name has no entry, or the entry's pay
// table type is not in the table. The searches below take an empty result as a reason to look
// further down, not as an error.
std::optional<PaytableKind> kindOf(const SlotOutcome& outcome)
{
    const std::string bonusGame = outcome.getBonusGame();
    const Shared<BonusGame> entry = bonusGame.empty() ? nullptr : BonusGame::find(bonusGame);
    if (!entry || !paytableKinds().contains(entry->payTableType))
        return std::nullopt;
    return paytableKinds().at(entry->payTableType);
}

// Credits stay 0 for picks that only stand for a bonus; the credit picks pass a value.
Shared<BasePick> pickOf(const std::string& groupId, int64_t credits = 0)
{
    auto pick = makeShared<BasePick>();
    pick->groupId = groupId;
    pick->credits = credits;
    return pick;
}

} // namespace

void ModularPickPortal::describe(Description<ModularPickPortal>& type) {}

std::string ModularPickPortal::getGroupIdForPortalType(PortalTypeEnum portalType)
{
    switch (portalType) {
    case PortalType::NONE:
        // No pick is ever given this id, so when nothing was won it matches none of the leftovers.
        return "none";
    case PortalType::PICKING:
        return PICKING_GAME_GROUP_ID;
    case PortalType::FREESPINS:
        return FREESPINS_GROUP_ID;
    case PortalType::CREDITS:
        return CREDITS_BONUS_GROUP_ID;
    }
    // Reached only by a value outside the enum, since each named value returns above.
    logError("ModularPickPortal.getGroupIdForPortalType() - Unhandled PortalTypeEnum! portalType = "
        + toText(static_cast<int>(portalType)));
    return {};
}

void ModularPickPortal::onCreate()
{
    // The portal leads straight into the won bonus, with no summary of its own.
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->forceEarlyEnd = true;
    ModularChallengeGame::onCreate();
}

void ModularPickPortal::init()
{
    // Has to come first: it sets portalType, which the check below reads, and registers the
    // round's outcome before the base class sets up.
    createModularPortalOutcome();
    if (portalType == PortalType::NONE) {
        // Nothing was won that the portal could lead to: it ends, back to the reels, rather than start free spins.
        logError("ModularPickPortal.init() - The spin holds none of the bonuses that the portal leads to, terminating "
                 "the portal!");
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        presenter->isReturningToBaseGameWhenDone = true;
        presenter->gameEnded();
        return;
    }
    ModularChallengeGame::init();
}

// Searches depth first and tests an outcome before its sub-outcomes, so the first free spins met
// on the way down win. The spin's own outcome is tested too, unlike in
// findChallengeOrCreditOutcome.
Shared<SlotOutcome> ModularPickPortal::findFreespinsOutcome(const Shared<SlotOutcome>& outcome)
{
    if (kindOf(*outcome) == PaytableKind::FreeSpin)
        return outcome;
    for (const Shared<SlotOutcome>& sub : outcome->getSubOutcomes()) {
        if (Shared<SlotOutcome> found = findFreespinsOutcome(sub))
            return found;
    }
    return nullptr;
}

std::optional<ModularPickPortal::FoundBonus> ModularPickPortal::findChallengeOrCreditOutcome(
    const Shared<SlotOutcome>& outcome, const Shared<SlotOutcome>& spinOutcome)
{
    // The spin's outcome is handed down unchanged through the recursion so that it can be told
    // apart here: it is never a result itself, only what lies below it.
    if (outcome != spinOutcome) {
        const std::string name = outcome->getBonusGame();
        // An unknown kind is folded into the FreeSpin case, where a second look at kindOf
        // separates the two.
        switch (kindOf(*outcome).value_or(PaytableKind::FreeSpin)) {
        case PaytableKind::Pickem:
            return FoundBonus{makeShared<PickemOutcome>(outcome), outcome};
        case PaytableKind::BaseBonus:
            return FoundBonus{makeShared<NewBaseBonusGameOutcome>(outcome), outcome};
        case PaytableKind::Crossword:
            return FoundBonus{makeShared<CrosswordOutcome>(outcome), outcome};
        case PaytableKind::Wheel: {
            // The credit part of the name is tested first and wins over the portal part. A name
            // ending in "_credit_bonus" is a credit prize, one with only "_portal" is passed over
            // and its sub-outcomes are searched, and a wheel with neither is an ordinary
            // challenge.
            const bool isCredit = containsText(name, CREDITS_BONUS_NAME_PART);
            if (isCredit || !containsText(name, PORTAL_BONUS_NAME_PART))
                return FoundBonus{makeShared<WheelOutcome>(outcome), outcome, isCredit};
            break;
        }
        case PaytableKind::FreeSpin:
            // Free spins end the search of their branch; an unknown kind does not.
            if (kindOf(*outcome))
                return std::nullopt;
            break;
        }
    }
    for (const Shared<SlotOutcome>& sub : outcome->getSubOutcomes()) {
        if (std::optional<FoundBonus> found = findChallengeOrCreditOutcome(sub, spinOutcome))
            return found;
    }
    return std::nullopt;
}

void ModularPickPortal::createModularPortalOutcome()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    const Shared<SlotOutcome> spinOutcome = baseGame->getCurrentOutcome();
    spinOutcome->isPortal = false;
    List<Shared<BasePick>> selected;
    List<Shared<BasePick>> leftovers;

    // Both searches always run. If both find something, the second one sets portalType and the
    // names last, selected holds two picks, and the error below is logged.
    if (const Shared<SlotOutcome> freeSpins = findFreespinsOutcome(spinOutcome)) {
        const std::string name = freeSpins->getBonusGame();
        manager->summaryScreenGameName = name;
        manager->bonusGameName = name;
        const Shared<BonusGame> entry = BonusGame::find(name);
        manager->isGiftable = entry && entry->gift;
        manager->outcomes.set(BonusGameType::GIFTING, makeShared<FreeSpinsOutcome>(freeSpins));
        spinOutcome->isGifting = true;
        portalType = PortalType::FREESPINS;
        selected.push_back(pickOf(FREESPINS_GROUP_ID));
    }
    if (const std::optional<FoundBonus> found = findChallengeOrCreditOutcome(spinOutcome, spinOutcome)) {
        if (found->isCredit) {
            const Shared<WheelPick> first = found->outcome.as<WheelOutcome>()->lookAtNextEntry();
            // A wheel with no entry to look at counts as a win of 0.
            spinOutcome->winAmount = first ? first->credits : 0;
            spinOutcome->isCredit = true;
            // The prize is already times the bet, so the presenter must not multiply it again.
            const int64_t prize = baseGame->getCreditBonusValue();
            // This comes before the leftovers are priced, because their price depends on whether
            // payouts are still to be multiplied by the bet.
            BonusGamePresenter::instance()->setPayoutTimesBet(prize);
            portalType = PortalType::CREDITS;
            selected.push_back(pickOf(CREDITS_BONUS_GROUP_ID, prize));
        } else {
            const std::string name = found->source->getBonusGame();
            manager->summaryScreenGameName = name;
            manager->bonusGameName = name;
            // Filed under CHALLENGE to match endGameCoroutine, which creates "challenge" for
            // PICKING.
            manager->outcomes.set(BonusGameType::CHALLENGE, found->outcome);
            spinOutcome->isChallenge = true;
            portalType = PortalType::PICKING;
            selected.push_back(pickOf(PICKING_GAME_GROUP_ID));
        }
    }
    if (selected.count() > 1) {
        logError("ModularPickPortal.createModularPortalOutcome() - More than one bonus was detected as selected for "
                 "the portal, this shouldn't happen!");
    }

    // A leftover's credits are written as the presenter pays them, times the bet unless the prize picked was so
    // already; the made-up value is times the bet, so it is taken back to the smallest bet first.
    const auto leftoverCredits = [&baseGame] {
        // If paidFor(1) is 50, a made-up value of 1000 is written as 20, which pays 1000 again; if
        // it is 1, the value stays 1000. The division drops any remainder, and the lower limit of
        // 1 keeps it from dividing by zero.
        return baseGame->getCreditMadeupValue() / std::max<int64_t>(1, BonusGamePresenter::paidFor(1));
    };
    // One pick of each kind to start with, the won kind included; one of that kind is taken out
    // again further down.
    leftovers = {pickOf(PICKING_GAME_GROUP_ID), pickOf(FREESPINS_GROUP_ID)};
    if (hasACreditsBonus())
        leftovers.push_back(pickOf(CREDITS_BONUS_GROUP_ID, leftoverCredits()));
    // Padding draws from this starting set and not from the growing list, so a kind does not
    // become likelier by having been drawn before.
    const List<Shared<BasePick>> baseSet = leftovers;
    if (const int items = countItems(); items < 0) {
        logError("ModularPickPortal.buildPortalOutcomeForModularChallengeGame() - Can't determine variant so don't "
                 "know how many buttons there are!");
    } else {
        // Fills the list up to the number of items. With five items and no credits bonus, two
        // picks are there and three are added; one of the won kind then goes, which leaves four
        // leftovers beside the one selected.
        for (int i = leftovers.count(); i < items; ++i) {
            const std::string& groupId = baseSet[Random::range(0, baseSet.count())]->groupId;
            const bool isCredit = groupId == CREDITS_BONUS_GROUP_ID;
            leftovers.push_back(pickOf(groupId, isCredit ? leftoverCredits() : 0));
        }
    }
    const std::string won = getGroupIdForPortalType(portalType);
    for (int i = 0; i < leftovers.count(); ++i) {
        // Only the first match is removed, as the selected pick takes its place. Padding may have
        // added more of the won kind, and those stay as leftovers.
        if (leftovers[i]->groupId == won) {
            leftovers.removeAt(i);
            break;
        }
    }
    // Without this the kinds from the starting set would always come first, in a fixed order.
    CommonDataStructures::shuffleList(leftovers);

    auto rounds = makeShared<NewBaseBonusGameOutcome>();
    // The portal is a single round, so everything sits under round 0. When nothing was won,
    // selected is empty here and init ends the portal right after.
    rounds->roundPicks.add(0, makeShared<RoundPicks>(selected, leftovers));
    auto outcomes = makeShared<Outcomes>();
    outcomes->push_back(makeShared<ModularChallengeGameOutcome>(rounds));
    addVariantOutcomeOverrideListForRound(0, outcomes);
}

bool ModularPickPortal::hasACreditsBonus()
{
    // Without an active reel game, or without data for the current game key, the answer is no, and
    // the leftovers then offer no credits.
    const Ref<ReelGame> game = ReelGame::activeGame();
    const Shared<SlotGameData> data = game ? SlotGameData::find(GameState::gameKey()) : nullptr;
    if (!data)
        return false;
    for (const std::string& key : data->bonusGameDataKeys) {
        if (containsText(key, CREDITS_BONUS_NAME_PART))
            return true;
    }
    return false;
}

int ModularPickPortal::countItems()
{
    // May run before the round has a current variant, and gives -1 when there is no round, no
    // variant, or a variant that is not a picking one. The caller then keeps the unpadded starting
    // set.
    ModularChallengeGameRound* round = getCurrentRound();
    if (!round || round->roundVariants.empty())
        return -1;
    // Until the game has begun, the round's first variant is the one that will play it.
    const Ref<ModularChallengeGameVariant> variant =
        round->getCurrentVariant() ? round->getCurrentVariant() : round->roundVariants.front();
    const auto picking = variant.as<ModularPickingGameVariant>();
    if (!picking)
        return -1;
    int items = 0;
    for (const Ref<SceneObject>& anchor : picking->pickAnchors)
        items += anchor->componentsInChildren<PickingGameBasePickItem>(Include::Inactive).count();
    return items;
}

void ModularPickPortal::endGame()
{
    // Run as a coroutine because the modules may need time before the next bonus is created.
    StartCoroutine(endGameCoroutine());
}

Routine ModularPickPortal::endGameCoroutine()
{
    if (const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance())
        presenter->isReturningToBaseGameWhenDone = portalType == PortalType::CREDITS;
    ModularChallengeGame::endGame();

    if (portalType == PortalType::CREDITS) {
        if (const Held<SlotBaseGame> baseGame = SlotBaseGame::instance())
            baseGame->goIntoBonus();
        else
            logError("ModularPickPortal.endGame() - There is no SlotBaseGame instance, can't start bonus game...");
        // A credit prize has no bonus game to create, so the steps below are not for it.
        co_return;
    }
    if (const Ref<ReelGame> game = ReelGame::activeGame(); game && game->sceneObject()->isActive()) {
        // Each module's routine is finished before the next one starts, and all of them before the
        // bonus is created.
        for (const Ref<SlotModule>& module : game->modulesThat(&SlotModule::needsToExecuteOnPreBonusGameCreated))
            co_yield StartCoroutine(module->executeOnPreBonusGameCreated());
    }
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    // CREDITS has returned above and init ends a portal of type NONE, so what is left besides
    // PICKING is FREESPINS, whose outcome was filed under GIFTING.
    manager->create(portalType == PortalType::PICKING ? "challenge" : "gifting");
    manager->show();
}

} // namespace casino
