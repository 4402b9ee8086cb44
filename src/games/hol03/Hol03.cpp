/*
 * Holds back the display of a spin's wins until arrows have turned the cells named by its first
 * mutation. Either reelsStoppedCallback or showNonBonusOutcomes starts doArrowWilds, depending on
 * whether the outcome is a bonus, so one spin's arrows have a single entry point. That routine
 * launches overlapping fireArrow routines, waits for the last to land, then calls the base version
 * of the method that was held back.
 */
#include "games/hol03/Hol03.h"

#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "media/audio/Audio.h"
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
#include "slots/modules/triggerwild/TriggerGrid.h"

namespace casino {

REGISTER_COMPONENT(Hol03, SlotBaseGame);

void Hol03::describe(Description<Hol03>& type)
{
    type.field("arrowTemplate", &Hol03::arrowTemplate);
}

void Hol03::onCreate()
{
    SlotBaseGame::onCreate();
    _arrowWildForcedOutcomes = forcedTable("hol03", FORCED_TIER, {132, 142, 203, 2, 2});
    _arrowWildAndFreeSpinForcedOutcomes = forcedTable("hol03", FORCED_TIER, {90, 116, 203, 175, 116});
}

bool Hol03::hasMutations() const
{
    return mutationManager && !mutationManager->mutations.empty();
}

// Reads front() unguarded, so callers must have checked hasMutations first.
bool Hol03::firstMutationIsArrows() const
{
    const Shared<MutationBase>& first = mutationManager->mutations.front();
    return first && first->type == ARROW_MUTATION;
}

// A bonus goes straight to the base class, and its arrows are left to showNonBonusOutcomes.
// Without mutations the outcome isn't even read here.
void Hol03::reelsStoppedCallback()
{
    if (!hasMutations() || outcome->isBonus())
        SlotBaseGame::reelsStoppedCallback();
    else if (firstMutationIsArrows())
        StartCoroutine(doArrowWilds());
    else
        SlotBaseGame::reelsStoppedCallback();
}

void Hol03::showNonBonusOutcomes()
{
    if (!hasMutations() || !outcome->isBonus())
        SlotBaseGame::showNonBonusOutcomes();
    else if (firstMutationIsArrows())
        StartCoroutine(doArrowWilds());
    else
        SlotBaseGame::showNonBonusOutcomes();
}

void Hol03::touchKey(KeyCode keyCode)
{
    touchNumberKeys(keyCode, {&_arrowWildForcedOutcomes, &_arrowWildAndFreeSpinForcedOutcomes});
}

// With three targets the arrows start at 0.5, 0.75 and 1.0 seconds. The last one changes its
// symbol at 1.75, and the wins follow at 2.7. TIME_FOR_WILD_TO_CHANGE must stay longer than
// TIME_FOR_ARROW_TO_TRAVEL, or wins could show before the last cell has turned.
Routine Hol03::doArrowWilds()
{
    const Shared<StandardMutation> grid = mutationManager->mutations.front().as<StandardMutation>();
    co_yield RuxoWaitForSeconds(TIME_BEFORE_ARROWS_FIRED);
    if (grid) {
        const auto targets = TriggerGrid::targetsOf(this, grid);
        for (int index = 0; index < targets.count(); ++index) {
            co_yield RuxoWaitForSeconds(TIME_BETWEEN_ARROWS);
            const TriggerGrid::Target& target = targets[index];
            StartCoroutine(fireArrow(target.reel, target.row, target.name, engine->getReelArray()));
        }
    }
    co_yield RuxoWaitForSeconds(TIME_FOR_WILD_TO_CHANGE);
    co_yield RuxoWaitForSeconds(TIME_AFTER_ARROWS_FIRED);
    // The calls name SlotBaseGame explicitly, because the overrides would see the same mutation
    // and start the arrows again.
    if (outcome->isBonus())
        SlotBaseGame::showNonBonusOutcomes();
    else
        SlotBaseGame::reelsStoppedCallback();
}

// Here row indexes the reel array and column counts visible symbols from the bottom. The name and
// reel list are taken by value because this routine outlives the loop step that started it.
Routine Hol03::fireArrow(int row, int column, std::string targetName, List<Shared<SlotReel>> reelArray)
{
    arrowInstance = arrowTemplate ? instantiate(arrowTemplate) : nullptr;
    if (!arrowInstance)
        co_return;
    // The arrow goes once its flight, stick and fade have played.
    destroy(arrowInstance, ARROW_LIFETIME);
    if (!reelArray.hasIndex(row))
        co_return;
    const List<Shared<SlotSymbol>> fromBottom = reelArray[row]->visibleSymbolsBottomUp();
    if (!fromBottom.hasIndex(column) || !fromBottom[column]->getAnimator())
        co_return;
    // Kept in a local because arrowInstance is replaced by the next arrow, 0.25 seconds on, while
    // this one is still in flight.
    const Shared<SlotSymbol> target = fromBottom[column];
    const Ref<Transform> arrow = arrowInstance->transform();
    arrow->setParent(target->getAnimator()->transform(), Keep::Local);
    arrow->setLocalScale(row < FIRST_MIRRORED_REEL ? Vec3{1, 1, 1} : Vec3{-1, 1, 1});
    arrow->setLocalPosition(Vec3::zero());
    arrowInstance->setActive(true);
    Audio::play(FIRE_ARROW);
    co_yield RuxoWaitForSeconds(TIME_FOR_ARROW_TO_TRAVEL);
    // An empty name leaves the symbol alone, as does a name it already bears.
    if (!targetName.empty() && target->name != targetName)
        target->mutateTo(targetName);
}

} // namespace casino
