/*
 * Keeps symbols locked on chosen cells from one spin to the next. After the reels stop, the spin's
 * locking mutation is looked up, its rewards, added spins and credits are handled, and a sticky
 * copy is built for each cell it names. The copies collect in currentStickySymbols, which the
 * methods here add to and do not empty. At rest the locked names are written onto the reels' own
 * symbols and the copies are hidden; the next pre-spin shows them again before the strips move.
 * Rows come from the server in one order and are used here from the top, so the conversion in
 * changeSymbolToSticky must come before any lookup by row.
 */
#include "slots/modules/sticky/LockingStickySymbolModule.h"

#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "slots/data/ReelSetData.h"
#include "slots/data/mutations/MutationBase.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"

namespace casino {

REGISTER_COMPONENT(LockingStickySymbolModule, SlotModule);

namespace {

/// The sticky is there this long before the reveal ends.
constexpr float REVEAL_OVERLAP = 0.2f;

// A mutation whose type is not listed here is passed over, so a new kind of locking needs an entry
// before this module reacts to it.
const List<std::string> stickyMutationTypes = {"free_spin_trigger_wild_locking", "symbol_locking_with_freespins",
    "symbol_locking_with_scatter_wins", "symbol_locking_with_mutating_symbols", "sliding_sticky_symbols"};

} // namespace

void LockingStickySymbolModule::describe(Description<LockingStickySymbolModule>& type)
{
    type.field("isStaggeringStickySymbols", &LockingStickySymbolModule::isStaggeringStickySymbols)
        .field("attachStickiesToReels", &LockingStickySymbolModule::attachStickiesToReels)
        .field("mutateSymbolsBeforeSettingUpStickies", &LockingStickySymbolModule::mutateSymbolsBeforeSettingUpStickies)
        .field("stickySymbolsParent", &LockingStickySymbolModule::stickySymbolsParent)
        .field("STICKY_SYMBOL_NAME_POSTFIX", &LockingStickySymbolModule::STICKY_SYMBOL_NAME_POSTFIX)
        .field("STICKY_ANIM_LENGTH", &LockingStickySymbolModule::STICKY_ANIM_LENGTH)
        .field("hasLockingSymbolRevealAnimation", &LockingStickySymbolModule::hasLockingSymbolRevealAnimation)
        .field("lockingSymbolRevealAnimationLength", &LockingStickySymbolModule::lockingSymbolRevealAnimationLength)
        .field("SYMBOL_REVEAL_POSTFIX", &LockingStickySymbolModule::SYMBOL_REVEAL_POSTFIX)
        .field("STICKY_SYMBOL_LOCKING_SOUND_KEY", &LockingStickySymbolModule::STICKY_SYMBOL_LOCKING_SOUND_KEY)
        .field("freespinRespinCelebrationAnimation", &LockingStickySymbolModule::freespinRespinCelebrationAnimation)
        .field("freespinRespinCelebreationAnimationName",
            &LockingStickySymbolModule::freespinRespinCelebreationAnimationName)
        .field("freespinRespinAnimationWaitTime", &LockingStickySymbolModule::freespinRespinAnimationWaitTime)
        .field("GRANT_FREESPINS_DELAY", &LockingStickySymbolModule::GRANT_FREESPINS_DELAY)
        .field("nameOfSymbolCollected", &LockingStickySymbolModule::nameOfSymbolCollected)
        .field("SYMBOL_ANIMATION_SOUND_KEY", &LockingStickySymbolModule::SYMBOL_ANIMATION_SOUND_KEY)
        .field("rewardAnimations", &LockingStickySymbolModule::rewardAnimations);
}

// Clearing the flag opens the way for one grant of free spins in the coming spin. The copies must
// be showing before the strips move, since the symbols beneath them are about to scroll away.
Routine LockingStickySymbolModule::executeOnPreSpin()
{
    areFreeSpinGranted = false;
    showStickies(true);
    co_yield nextFrame;
}

Routine LockingStickySymbolModule::executeOnReelsStoppedCallback()
{
    // A null mutation means that nothing new locks. Stickies from earlier spins still have to be
    // written onto the symbols that have just landed, or the locked cells would show whatever the
    // strip stopped on.
    const Shared<StandardMutation> mutation = getCurrentStickyMutation();
    if (!mutation) {
        if (!currentStickySymbols.empty())
            co_yield RoutineRunner::instance()->StartCoroutine(mutateBaseSymbols());
        co_return;
    }

    // Earlier stickies go onto the reels first, so the rewards and new locks below play over a
    // grid that already shows them.
    if (mutateSymbolsBeforeSettingUpStickies)
        co_yield StartCoroutine(mutateBaseSymbols());
    if (!rewardAnimations.empty()) {
        // symbolsCollected runs on from spin to spin, so the server's number is compared as a
        // running total. A mismatch is only logged and the feature carries on.
        co_yield StartCoroutine(playRewardAnimations());
        if (mutation->numberOfSymbolsCollected > 0 && mutation->numberOfSymbolsCollected != symbolsCollected)
            logError("Number of symbols collected does not match server data. Please investigate.");
    }
    if (!areFreeSpinGranted)
        co_yield StartCoroutine(grantFreeSpins(mutation->numberOfFreeSpinsAwarded, GRANT_FREESPINS_DELAY));
    reelGame->mutationCreditsAwarded += mutation->creditsAwarded;
    // The server's value is the part added to a base of one: 1 gives a multiplier of 2, and 0
    // leaves the current one alone.
    if (mutation->creditsMultiplier > 0)
        raiseMultiplierTo(mutation->creditsMultiplier + 1);
    co_yield StartCoroutine(setUpStickySymbols(mutation));
}

void LockingStickySymbolModule::onCreate()
{
    SlotModule::onCreate();
    // Stickies attached to the reels hang under the reel objects, so the shared parent is needed
    // only in the other mode, and one that is already assigned is kept.
    if (!stickySymbolsParent && !attachStickiesToReels)
        stickySymbolsParent = SceneObject::create("Sticky Symbols", transform());
    // The loop does nothing in this class; it is started here so that an override runs from
    // creation on.
    StartCoroutine(loopAnimateAllStickySymbols());
}

// The first mutation of a listed type wins, in the manager's order. Null stands for both no
// manager and no match.
Shared<StandardMutation> LockingStickySymbolModule::getCurrentStickyMutation() const
{
    if (!reelGame->mutationManager)
        return nullptr;
    for (const Shared<MutationBase>& mutation : reelGame->mutationManager->mutations) {
        if (stickyMutationTypes.contains(mutation->type))
            return mutation.as<StandardMutation>();
    }
    return nullptr;
}

Routine LockingStickySymbolModule::grantFreeSpins(int numberOfFreespins, float grantDelay)
{
    // Set before the waits, so a second stop callback that arrives while this one is still waiting
    // does not grant the spins again.
    areFreeSpinGranted = true;
    const bool isFreeSpinGame = reelGame->isFreeSpinGame();
    if (isFreeSpinGame)
        Audio::tryToPlaySoundMap(SPINS_ADDED_INCREMENT_SOUND_KEY);
    if (isFreeSpinGame && freespinRespinCelebrationAnimation && numberOfFreespins > 0) {
        freespinRespinCelebrationAnimation->play(freespinRespinCelebreationAnimationName);
        co_yield RuxoWaitForSeconds(freespinRespinAnimationWaitTime);
    }
    // The two waits add up: a celebration of 1 second and a delay of 0.5 change the count after
    // 1.5 seconds.
    if (numberOfFreespins > 0 && grantDelay > 0)
        co_yield RuxoWaitForSeconds(grantDelay);

    if (isFreeSpinGame)
        reelGame->setNumberOfFreespinsRemaining(reelGame->numberOfFreespinsRemaining() + numberOfFreespins);
    else
        reelGame->setAutoSpins(reelGame->autoSpins() + numberOfFreespins);
}

Routine LockingStickySymbolModule::setUpStickySymbols(Shared<StandardMutation> mutation)
{
    if (!mutation) {
        logError("Trying to set up sticky symbols with no mutation!");
        co_return;
    }
    const SlotEngine::Reels reels = reelGame->engine->getReelArray();
    // Stays null when the cells are staggered or when none is named, and then there is nothing
    // left to wait for below.
    Shared<RuxoCoroutine> lastStarted;
    for (int reel = 0; reel < reelGame->getReelRootsLength(); ++reel) {
        for (int row = 0; row < reelGame->engine->getVisibleSymbolsCountAt(reels, reel); ++row) {
            const std::string name = mutation->triggerSymbolNames[reel][row];
            if (name.empty())
                continue;
            // Staggered cells lock one after another, each waiting for the last. Otherwise they
            // all start together with equal waits, so waiting for the last one started is enough
            // to cover the rest.
            if (isStaggeringStickySymbols)
                co_yield StartCoroutine(changeSymbolToSticky(reel, row, name));
            else
                lastStarted = StartCoroutine(changeSymbolToSticky(reel, row, name));
        }
    }
    if (lastStarted)
        co_yield lastStarted;
    // The new stickies are in the list by now, so this pass names the symbols beneath them as well
    // and then hides the copies.
    co_yield RoutineRunner::instance()->StartCoroutine(mutateBaseSymbols());
}

Routine LockingStickySymbolModule::changeSymbolToSticky(int reelID, int position, std::string name)
{
    const Shared<ReelSetData> reelSet = reelGame->engine->reelSetData();
    // On ordinary and hybrid reel sets the server counts rows from the bottom. With 3 visible
    // symbols, its row 0 becomes row 2 from the top. Purely independent reels already count from
    // the top, so their row is used as it is.
    if (!reelSet->isIndependentReels || reelSet->isHybrid)
        position = reelGame->engine->getVisibleSymbolsAt(reelID).count() - 1 - position;

    if (hasLockingSymbolRevealAnimation) {
        // Not waited for, so the reveal plays on while this routine goes ahead. With a length of 1
        // second the sticky appears at 0.8 and the reveal goes at 1.0, which leaves no gap between
        // them. The length has to exceed the overlap for the wait to be positive.
        StartCoroutine(playLockingSymbolRevealAnimation(reelID, position, name + SYMBOL_REVEAL_POSTFIX));
        co_yield RuxoWaitForSeconds(lockingSymbolRevealAnimationLength - REVEAL_OVERLAP);
    }

    const Shared<SlotSymbol> sticky =
        createSymbolOver(reelID, position, name + STICKY_SYMBOL_NAME_POSTFIX, Layers::ID_SLOT_OVERLAY);
    // createSymbolOver copies the position of the reel's symbol, which carries that symbol's own
    // positioning. The difference is taken out so that the sticky's positioning applies instead:
    // with 0.3 beneath and 0.1 for the sticky, it moves back by 0.2.
    const Shared<SymbolInfo> beneath = reelGame->engine->getVisibleSymbolsAt(reelID)[position]->info();
    if (const Shared<SymbolInfo> info = sticky->info()) {
        const Vec3 offset = beneath ? beneath->positioning - info->positioning : info->positioning;
        sticky->transform()->setLocalPosition(sticky->transform()->localPosition() - offset);
    }
    keepSticky(sticky, name, reelID, position,
        attachStickiesToReels ? sticky->reel->getReelSceneObject() : stickySymbolsParent);
    co_yield nextFrame;
}

Routine LockingStickySymbolModule::mutateBaseSymbols()
{
    for (const Sticky& sticky : currentStickySymbols) {
        std::string name = sticky.symbol->serverName();
        // The reels take the plain name: with a postfix of "_Sticky", "M1_Sticky" becomes "M1".
        if (!STICKY_SYMBOL_NAME_POSTFIX.empty())
            name = replaceAll(name, STICKY_SYMBOL_NAME_POSTFIX, "");
        // Looked up afresh for each sticky, because the reels hold different symbols after every
        // spin. If two stickies share a cell, the later one in the list decides its name.
        const Shared<SlotSymbol> beneath = reelGame->engine->getVisibleSymbolsAt(sticky.reel())[sticky.row()];
        if (beneath->name != name)
            beneath->mutateTo(name, {}, false, true);
    }
    // Hidden only after the loop, when the symbols beneath already carry the locked names, so the
    // swap does not show.
    showStickies(false);
    co_return;
}

Routine LockingStickySymbolModule::playRewardAnimations()
{
    for (const Shared<SlotSymbol>& symbol : reelGame->engine->getAllVisibleSymbols()) {
        if (symbol->shortServerName() != nameOfSymbolCollected)
            continue;
        symbol->animateOutcome();
        if (!SYMBOL_ANIMATION_SOUND_KEY.empty())
            Audio::playSoundMapOrSoundKey(SYMBOL_ANIMATION_SOUND_KEY);
        // Each collected symbol finishes its own animation and its reward before the next begins.
        co_yield RuxoWaitForSeconds(symbol->info()->customAnimationDurationOverride);
        // The count before this symbol picks the list, so the first symbol plays list 0. Past the
        // last list a symbol is still counted but plays no reward.
        if (rewardAnimations.hasIndex(symbolsCollected))
            co_yield StartCoroutine(
                AnimationListController::playListOfAnimationInformation(rewardAnimations[symbolsCollected]));
        ++symbolsCollected;
    }
}

// The name arrives with the reveal postfix already on it. The symbol is not put in
// currentStickySymbols, so hiding and mutating the stickies leave it alone, and it is removed here
// once its time is up.
Routine LockingStickySymbolModule::playLockingSymbolRevealAnimation(int reelID, int position, std::string name)
{
    if (!STICKY_SYMBOL_LOCKING_SOUND_KEY.empty())
        Audio::playSoundMapOrSoundKey(STICKY_SYMBOL_LOCKING_SOUND_KEY);
    const Shared<SlotSymbol> reveal = createSymbolOver(reelID, position, name, Layers::ID_SLOT_OVERLAY);
    reveal->animator()->playOutcome(reveal);
    co_yield RuxoWaitForSeconds(lockingSymbolRevealAnimationLength);
    destroy(reveal->sceneObject());
}

Shared<SlotSymbol> LockingStickySymbolModule::createSymbolOver(
    int reelID, int row, const std::string& name, int layer) const
{
    const Shared<SlotReel> reel = reelGame->engine->getSlotReelAt(reelID, row);
    const auto symbol = makeShared<SlotSymbol>(reelGame);
    // Slots on a reel count its buffer symbols first, so with 1 buffer symbol the visible row 2 is
    // slot 3.
    symbol->setupSymbol(name, row + reel->_bufferSymbols, reel, {}, {}, false);
    symbol->transform()->setLocalPosition(
        reelGame->engine->getVisibleSymbolsAt(reelID)[row]->transform()->localPosition());
    CommonSceneObject::setLayerRecursively(symbol->sceneObject(), layer);
    return symbol;
}

void LockingStickySymbolModule::keepSticky(
    const Shared<SlotSymbol>& sticky, const std::string& name, int reelID, int row, const Ref<SceneObject>& parent)
{
    sticky->sceneObject()->setName(formatText("sticky_{0} ({1}, {2})", name, reelID, row));
    sticky->debugName = name;
    sticky->transform()->setParent(parent->transform());
    currentStickySymbols.push_back(Sticky(sticky, reelID, row));
}

LockingStickySymbolModule::Sticky::Sticky(Shared<SlotSymbol> symbol, int reel, int row)
    : symbol(std::move(symbol))
    , m_reel(reel)
    , m_row(row)
{
}

void LockingStickySymbolModule::Sticky::moveTo(const Ref<ReelGame>& reelGame, int reel, int row)
{
    const Shared<SlotReel> slotReel = reelGame->engine->getSlotReelAt(reel, row);
    // The slot takes in the buffer symbols, while the row recorded below stays a visible one,
    // which is what mutateBaseSymbols looks up.
    symbol->changeSymbolReel(row + slotReel->_bufferSymbols, slotReel);
    m_reel = reel;
    m_row = row;
}

void LockingStickySymbolModule::showStickies(bool isShown)
{
    // One switch on the shared parent covers all its stickies. Attached ones are switched one by
    // one, since switching their parent would switch the reel itself.
    if (!attachStickiesToReels) {
        stickySymbolsParent->setActive(isShown);
        return;
    }
    for (const Sticky& sticky : currentStickySymbols)
        sticky.symbol->sceneObject()->setActive(isShown);
}

void LockingStickySymbolModule::raiseMultiplierTo(int multiplier)
{
    // The exchange stores the new multiplier and hands back the old one, so only the growth is
    // applied to what is already multiplied: going from 2 to 4 doubles the running payout.
    const int factor = multiplier / std::exchange(oldCreditsMultiplier, multiplier);
    reelGame->runningPayoutRollupValue *= factor;
    reelGame->outcomeDisplayController->multiplier *= factor;
}

} // namespace casino
