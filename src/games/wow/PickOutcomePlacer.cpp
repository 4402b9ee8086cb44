/*
 * Makes the pick that the player touched uncover the outcome already decided. The derived class
 * supplies the results and the way to dim them; makePick swaps the matching result into the
 * clicked place, and the rest are dimmed and shuffled.
 */
#include "games/wow/PickOutcomePlacer.h"

#include "platform/engine/Random.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickOutcomePlacer, RuxoCoroutineBehaviour);

namespace {

void swapPlaces(const Ref<SceneObject>& one, const Ref<SceneObject>& other)
{
    // Held aside because the next line overwrites it. Swapping an object with itself leaves it
    // where it was.
    const Vec3 place = one->transform()->position();
    one->transform()->setPosition(other->transform()->position());
    other->transform()->setPosition(place);
}

} // namespace

void PickOutcomePlacer::makePick(int outcomeToMatch, int positionClicked)
{
    const List<Result> all = results();
    Ref<SceneObject> match;
    remainingOutcomes.clear();
    for (const Result& result : all) {
        if (result.code == outcomeToMatch)
            match = result.object;
        else
            remainingOutcomes.push_back(result.object);
    }
    // With no match or a position out of range nothing is swapped, and the remaining results are
    // still dimmed and shuffled.
    if (match && all.hasIndex(positionClicked))
        swapPlaces(match, all[positionClicked].object);
    randomizeRemainingPicks(remainingOutcomes);
}

void PickOutcomePlacer::randomizeRemainingPicks(List<Ref<SceneObject>>& remainingPicks)
{
    // Dimming has its own pass because the shuffle below removes entries from the list.
    for (const Ref<SceneObject>& result : remainingPicks)
        dim(result);
    for (int lowest = 1; lowest < remainingPicks.count(); ++lowest) {
        swapPlaces(remainingPicks[0], remainingPicks[Random::range(lowest, remainingPicks.count())]);
        remainingPicks.removeAt(0);
    }
}

} // namespace casino
