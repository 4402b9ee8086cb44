/*
 * Moves a wild across the reels during free spins and keeps the engine's list of wild reels in
 * step with it. Each spin start runs the base class first and then walks the wild, which stores
 * the chosen reel in walkedReels. When the outcome arrives, that stored reel is written to the
 * engine again, and once the reels have stopped, the symbols on the wild's reel are told to skip
 * their animations.
 */
#include "games/oz00/ozFreeSpins.h"

#include "core/scene/CommonTransform.h"
#include "media/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"

namespace casino {

REGISTER_COMPONENT(ozFreeSpins, FreeSpinGame);

void ozFreeSpins::describe(Description<ozFreeSpins>& type)
{
    type.field("expandedWildSymbol", &ozFreeSpins::expandedWildSymbol);
}

float ozFreeSpins::reelRootX(int reelIndex)
{
    const Ref<SceneObject> root = getReelRootsAt(reelIndex);
    return root ? root->transform()->position().x : 0;
}

void ozFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    if (expandedWildSymbol)
        CommonTransform::setX(expandedWildSymbol->transform(), reelRootX(FIRST_WILD_REEL), Space::World);
    // Zero makes the next walk choose reel 4, where the picture has just been placed.
    moveCounter = 0;
    Audio::playWithDelay(PRESPIN_PHRASE, PRESPIN_PHRASE_DELAY);
}

void ozFreeSpins::startNextFreespin()
{
    // The base call has to come first, since the walk reads the number of spins remaining after
    // it.
    FreeSpinGame::startNextFreespin();
    walkTheWild();
}

void ozFreeSpins::walkTheWild()
{
    const int n = numberOfFreespinsRemaining();
    if (n >= reelRoots.count()) {
        logError("The oz free spin wild doesn't know where to go!!! More numberOfFreespinsRemaining than reels exist.");
        return;
    }
    // Both early returns leave moveCounter and walkedReels as they were, so a refused walk doesn't
    // use up a step.
    if (n < 0) {
        logInfo("We're below our threshold, time to bail.");
        return;
    }
    // The counter gives reels 4, 3, 2, 1 and 0 for its values 0 to 4, and stays on 0 after that.
    // The picture below goes by the spins remaining instead, so the two match while that number
    // falls from 4 to 0 alongside.
    walkedReels = {moveCounter < 5 ? FIRST_WILD_REEL - moveCounter : 0};
    engine->wildReelIndexes = walkedReels;
    if (expandedWildSymbol) {
        const Vec3 at = expandedWildSymbol->transform()->position();
        Tween::moveTo(
            expandedWildSymbol, Vec3{reelRootX(n), at.y, at.z}, {.time = WILD_SYMBOL_MOVE_TIME, .ease = Ease::Linear});
    }
    // The first walk is silent because the wild already stands on its reel; the four steps after
    // it each get a moving sound and, as the tween ends, a stopping one.
    if (moveCounter >= 1 && moveCounter <= 4) {
        Audio::play(WILD_SYMBOL_MOVING);
        Audio::playWithDelay(WILD_SYMBOL_STOPPING, WILD_SYMBOL_MOVE_TIME);
    }
    ++moveCounter;
}

void ozFreeSpins::setOutcome(const Shared<SlotOutcome>& nextOutcome)
{
    FreeSpinGame::setOutcome(nextOutcome);
    if (!walkedReels.empty())
        engine->wildReelIndexes = walkedReels;
}

Routine ozFreeSpins::doReelsStopped()
{
    co_yield StartCoroutine(FreeSpinGame::doReelsStopped());
    if (const Shared<SlotReel> reel = engine->getReelArray().hasIndex(numberOfFreespinsRemaining())
            ? engine->getReelArray()[numberOfFreespinsRemaining()]
            : nullptr) {
        for (const Shared<SlotSymbol>& symbol : reel->visibleSymbols)
            symbol->skipAnimationsThisOutcome();
    }
}

} // namespace casino
