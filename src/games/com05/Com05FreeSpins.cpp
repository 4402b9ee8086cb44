/*
 * Runs free spins in which a "TW" symbol turns wild and rocks fly onto marked cells.
 * onPloppingFinished loads the marks of the current outcome into the mutation manager, clears
 * rocks whose symbols are gone, then runs doMutations, which throws a rock at each marked cell and
 * renames its symbol. Rocks are children of symbol displays, so thrownRocks follows them across
 * drops until prespin, a later drop or the end of the game destroys them. doSpecialTWAnims re-arms
 * the catapult sound, which doMutations then plays once.
 */
#include "games/com05/Com05FreeSpins.h"

#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "ui/effects/motion/MoveObjectAlongPath.h"

namespace casino {

REGISTER_COMPONENT(Com05FreeSpins, TumbleFreeSpinGame);

namespace {

constexpr float ROCK_FLIGHT_TIME = 1;
constexpr float PATH_LIFETIME = 2;
constexpr float ARC_HEIGHT = 0.3f;
constexpr float SECOND_VOLLEY_DELAY = 0.7f;
constexpr float THIRD_VOLLEY_DELAY = 1.1f;
constexpr float IMPACT_DELAY = 1.0f;
const char* const DOUBLED_SUFFIX = "-2X";

} // namespace

void Com05FreeSpins::describe(Description<Com05FreeSpins>& type)
{
    type.field("multiplierTemplate", &Com05FreeSpins::multiplierTemplate)
        .field("rockStartPosition", &Com05FreeSpins::rockStartPosition)
        .field("rockOffset", &Com05FreeSpins::rockOffset);
}

void Com05FreeSpins::initFreespins()
{
    TumbleFreeSpinGame::initFreespins();
    // Each outcome's marks replace the last.
    mutationManager->isLingering = false;
}

Routine Com05FreeSpins::prespin()
{
    co_yield StartCoroutine(TumbleFreeSpinGame::prespin());
    // The last spin's symbols have left the reels, and their rocks with them.
    removeRocksOfSymbolsGone();
    if (symbolCamera)
        symbolCamera->setActive(false);
}

void Com05FreeSpins::gameEnded()
{
    destroyRocks();
    if (twAnimator)
        destroy(twAnimator->sceneObject());
    FreeSpinGame::gameEnded();
}

void Com05FreeSpins::destroyRocks()
{
    for (const Ref<SceneObject>& rock : thrownRocks) {
        if (rock)
            destroy(rock);
    }
    thrownRocks.clear();
    rocks.clear();
}

// Keeps a rock only while its parent is the display of a symbol in visibleSymbolClone. A rock with
// no parent counts as gone and is destroyed too, while a null entry is simply dropped from the
// list.
void Com05FreeSpins::removeRocksOfSymbolsGone()
{
    List<Ref<SceneObject>> shown;
    for (const List<Shared<SlotSymbol>>& reel : visibleSymbolClone) {
        for (const Shared<SlotSymbol>& symbol : reel) {
            if (symbol && symbol->sceneObject())
                shown.push_back(symbol->sceneObject());
        }
    }
    std::erase_if(thrownRocks, [&](const Ref<SceneObject>& rock) {
        if (!rock)
            return true;
        const Ref<Transform> parent = rock->transform()->parent();
        if (parent && shown.contains(parent->sceneObject()))
            return false;
        destroy(rock);
        return true;
    });
    // rocks holds a subset of thrownRocks, so it is trimmed to match and keeps no reference to a
    // rock destroyed just above.
    std::erase_if(rocks, [&](const Ref<SceneObject>& rock) { return !thrownRocks.contains(rock); });
}

// The steps add up to about 2.55 seconds: the first sound at 0.4, the landing at 0.7, the turn to
// wild at 1.7 and the frozen win look at 2.55. The waits run even when no animator is found, so
// the timing stays the same for the caller.
Routine Com05FreeSpins::doSpecialTWAnims(Shared<SlotSymbol> symbol)
{
    hasPlayedCatapultAudio = false;
    co_yield RuxoWaitForSeconds(TW_ANIMATE_DELAY);
    const Ref<SymbolAnimator> display = symbol->animator();
    // The search includes inactive children. The result is kept in a field because gameEnded
    // destroys the animator's object.
    twAnimator = display ? display->sceneObject()->componentInChildren<Animator>(Include::Inactive) : nullptr;
    Audio::play(TW_SYMBOL_ANIMATE_SOUND);
    co_yield RuxoWaitForSeconds(TW_CATAPULT_WAIT_DELAY);

    Audio::play(TW_VO_SOUND);
    if (twAnimator) {
        // This routine leaves the animator at speed 0, so an animator that is used again would
        // stay frozen without this reset.
        twAnimator->speed = 1;
        twAnimator->play(TW_LAND_ANIM);
    }
    co_yield RuxoWaitForSeconds(TW_TURN_WILD_WAIT_1);
    if (twAnimator)
        twAnimator->play(TW_TURN_WILD_ANIM);
    co_yield RuxoWaitForSeconds(TW_TURN_WILD_ANIM_TIME);
    if (twAnimator) {
        // The won look holds on its first frame.
        twAnimator->speed = 0;
        twAnimator->play(TW_WIN_ANIM);
    }
}

Routine Com05FreeSpins::onPloppingFinished(bool useTumbleOutcome)
{
    // The flag chooses whose marks count: those of the current tumble, or those of the spin's own
    // outcome.
    const Shared<JSON> source = useTumbleOutcome ? currentTumbleOutcome : outcome->getJsonObject();
    if (source)
        mutationManager->setMutationsFromOutcome(source, false);
    removeRocksOfSymbolsGone();
    co_yield StartCoroutine(doMutations());
}

bool Com05FreeSpins::isTWSymbolShowing() const
{
    for (int reel = 0; reel < visibleSymbolClone.count(); ++reel) {
        const Shared<SlotReel> slotReel = engine->getSlotReelAt(reel);
        // The copy may hold the symbols above the window too.
        const int visible = slotReel ? slotReel->visibleSymbols.count() : visibleSymbolClone[reel].count();
        // Both limits are needed, as either count may be the smaller. With three visible symbols
        // and five in the copy, only rows 0 to 2 are searched.
        for (int row = 0; row < visible && row < visibleSymbolClone[reel].count(); ++row) {
            if (visibleSymbolClone[reel][row] && visibleSymbolClone[reel][row]->name == "TW")
                return true;
        }
    }
    return false;
}

// Ends at once without a mutation or a TW in view. Only the first mutation is read, and one that
// is not a StandardMutation is logged and skipped.
Routine Com05FreeSpins::doMutations()
{
    if (mutationManager->mutations.empty() || !isTWSymbolShowing())
        co_return;
    const Shared<StandardMutation> mutation = mutationManager->mutations.front().as<StandardMutation>();
    if (!mutation) {
        logError("The mutations came down from the server incorrectly. The backend is broken.");
        co_return;
    }

    // rocks covers this volley alone; earlier rocks that still ride a symbol remain in
    // thrownRocks.
    rocks.clear();
    co_yield RuxoWaitForSeconds(ROCK_TWEEN_TIME);
    const List<List<std::string>>& grid = mutation->triggerSymbolNames;
    for (int reel = 0; reel < grid.count(); ++reel) {
        for (int position = 0; position < grid[reel].count(); ++position) {
            // An empty name marks a cell that gets no rock. The grid comes from the outcome and
            // may not match the size of the visible copy, so both indices are checked.
            if (grid[reel][position].empty() || !visibleSymbolClone.hasIndex(reel)
                || !visibleSymbolClone[reel].hasIndex(position))
                continue;
            const Shared<SlotSymbol> symbol = visibleSymbolClone[reel][position];
            if (!symbol || !symbol->sceneObject() || !multiplierTemplate || !rockStartPosition)
                continue;

            // The symbol's display is the parent, so the rock moves with its symbol. The world
            // position is set afterwards to bring the rock back to the catapult for its flight.
            const Ref<SceneObject> rock = instantiate(multiplierTemplate, symbol->sceneObject()->transform());
            rock->setActive(true);
            rock->transform()->setPosition(rockStartPosition->position());
            // One set of three shots, at 0, 0.7 and 1.1 seconds, serves the whole volley however
            // many rocks fly. The flag stays set until doSpecialTWAnims clears it.
            if (!hasPlayedCatapultAudio) {
                hasPlayedCatapultAudio = true;
                Audio::play(CATAPULT_FIRE);
                Audio::play(CATAPULT_FIRE, 1, 0, SECOND_VOLLEY_DELAY);
                Audio::play(CATAPULT_FIRE, 1, 0, THIRD_VOLLEY_DELAY);
            }
            // The delay equals ROCK_FLIGHT_TIME, so the impact is heard as this rock lands; the
            // two must change together.
            Audio::play(BOULDER_IMPACT, 1, 0, IMPACT_DELAY);
            rocks.push_back(rock);
            thrownRocks.push_back(rock);

            const Vec3 start = rockStartPosition->position();
            const Vec3 end = symbol->transform()->position() + rockOffset;
            const Ref<SceneObject> endPoint = SceneObject::create("Rock End");
            endPoint->transform()->setPosition(end);
            const Ref<SceneObject> midPoint = SceneObject::create("Rock Arc");
            // The arc's height is measured from the target, not from halfway up. A start at (0, 0)
            // and an end at (4, 2) give a midpoint at (2, 2.3), so the rock comes down on the cell
            // from above.
            midPoint->transform()->setPosition({(end.x + start.x) / 2, end.y + ARC_HEIGHT, start.z});
            path = {rockStartPosition, midPoint->transform(), endPoint->transform()};
            if (const Ref<MoveObjectAlongPath> mover = rock->component<MoveObjectAlongPath>())
                mover->startObjectAlongPath(path, ROCK_FLIGHT_TIME, false, false);
            path.clear();
            // The two path points are temporary objects. They live for 2 seconds, twice the flight
            // time, so that they outlast the rock's movement.
            StartCoroutine(waitThenDestroy(endPoint, PATH_LIFETIME));
            StartCoroutine(waitThenDestroy(midPoint, PATH_LIFETIME));

            // The new name is set at the throw, not at the landing: a symbol "M1" is "M1-2X" while
            // its rock is still in the air.
            symbol->name += DOUBLED_SUFFIX;
            co_yield RuxoWaitForSeconds(ROCK_INTERVAL_TIME);
        }
    }
    // Rocks start 0.1 seconds apart and fly for 1 second, so several are in the air at once. This
    // wait lets the last one land before the caller goes on.
    co_yield RuxoWaitForSeconds(EXTRA_MUTATION_WAIT_TIME);
}

} // namespace casino
