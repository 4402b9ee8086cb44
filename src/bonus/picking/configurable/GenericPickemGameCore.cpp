/*
 * Plays a configurable pick'em game from tables indexed by round, with an outcome supplying what
 * the picks reveal. init() gathers tables and buttons, and initStage() then chooses the outcome
 * and dresses the round. A press runs pickemButtonPressedCoroutine(), which passes it to the
 * handler for the stage type or to the round component, and then decides whether to wait, move on
 * or end. Ending goes through endTheGame(), directly or after revealRemainingPicks(). outcomeType
 * tells which outcome member is current, and the others may be left from earlier rounds, so it is
 * checked before they are read.
 */
#include "bonus/picking/configurable/GenericPickemGameCore.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/outcomes/MultiplierPoolTable.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/RoundPicks.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickGameButton.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/configurable/GenericPickemGame.h"
#include "bonus/picking/configurable/PickingRoundGO.h"
#include "core/json/JSON.h"
#include "core/text/CommonText.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "media/text/LabelWrapperComponent.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(GenericPickemGameCore, PickingGameBase);

namespace {

/// A table of one empty slot is how a template leaves it unset.
template <typename T>
bool isUnset(const List<Ref<T>>& table)
{
    // Two empty slots already count as set, and such a table is left alone.
    return table.empty() || (table.count() == 1 && !table.front());
}

// Applies paidFor() itself, so callers pass the stored credits and must not convert them first.
void writeCredits(const Ref<Label>& label, int64_t credits)
{
    // Tables filled from the rounds hold a null for a round without a label, so a gap is skipped.
    if (label)
        label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
}

void writeCredits(const Ref<LabelWrapperComponent>& label, int64_t credits)
{
    if (label)
        label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(credits)));
}

} // namespace

void GenericPickemGameCore::describe(Description<GenericPickemGameCore>& type)
{
    using G = GenericPickemGameCore;
    // Many of these tables can also come from the rounds. A table set here generally wins, because
    // initPickingRounds() fills only empty ones; PICKEM_STAGE_TYPES is an exception, replaced
    // whenever the first round names a type.
    type.field("jackpotLabels", &G::jackpotLabels)
        .field("jackpotLabelWrappers", &G::jackpotLabelWrappers)
        .field("messagingLabels", &G::messagingLabels)
        .field("PICK_ITEM_LOCALIZATION_KEY", &G::PICK_ITEM_LOCALIZATION_KEY)
        .field("VALUE_INCREASED_LOCALIZATION_KEY", &G::VALUE_INCREASED_LOCALIZATION_KEY)
        .field("GAME_OVER_LOCALIZATION_KEY", &G::GAME_OVER_LOCALIZATION_KEY)
        .field("SHOULD_CAPITALIZE_LOCALIZATIONS", &G::SHOULD_CAPITALIZE_LOCALIZATIONS)
        .field("ALWAYS_REVEAL_PICKS_ON_GAME_END", &G::ALWAYS_REVEAL_PICKS_ON_GAME_END)
        .field("FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS", &G::FADE_OUT_REVEALED_PICKS_WITH_ANIMATIONS)
        .field("waitToEnableInputDur", &G::waitToEnableInputDur)
        .field("pickingRoundGos", &G::pickingRoundGos)
        .field("pickingRounds", &G::pickingRounds)
        .field("numPickMeAnimsByRound", &G::numPickMeAnimsByRound)
        .field("buttonDefinitions", &G::buttonDefinitions)
        .field("objectsToActivateOrDeactivateByRound", &G::objectsToActivateOrDeactivateByRound)
        .field("PICKEM_STAGE_TYPES", &G::PICKEM_STAGE_TYPES)
        .field("pickItemStartBehaviorByRound", &G::pickItemStartBehaviorByRound)
        .field("revealDelaysByRound", &G::revealDelaysByRound)
        .field("sparkleTrailDefinitionsByRound", &G::sparkleTrailDefinitionsByRound)
        .field("postSparkleTrailEffectsByRound", &G::postSparkleTrailEffectsByRound)
        .field("revealEffectDefinitionsByRound", &G::revealEffectDefinitionsByRound)
        .field("labelsToLocalizeByRound", &G::labelsToLocalizeByRound)
        .field("wingsByRound", &G::wingsByRound)
        .field("remainingPicksRevealBehaviorByRound", &G::remainingPicksRevealBehaviorByRound)
        .field("postRevealAnimationWaitOverrideByRound", &G::postRevealAnimationWaitOverrideByRound)
        .field("animationNamesByRound", &G::animationNamesByRound)
        .field("fightDefinitionsByRound", &G::fightDefinitionsByRound)
        .field("multiplierAdvanceOrIncreaseWithCreditsOnEndDefinitions",
            &G::multiplierAdvanceOrIncreaseWithCreditsOnEndDefinitions)
        .field("soundOverridesByRound", &G::soundOverridesByRound)
        .field("soundDelaysByRound", &G::soundDelaysByRound)
        .field("animationDefinitionsByRound", &G::animationDefinitionsByRound)
        .field("soundDefinitionsByRound", &G::soundDefinitionsByRound)
        .field("findDefinitionByRound", &G::findDefinitionByRound)
        .field("REVEAL_SOUND_NAME_PREFIX", &G::REVEAL_SOUND_NAME_PREFIX)
        .field("ROLLUP_SOUND_PREFIX", &G::ROLLUP_SOUND_PREFIX)
        .field("ROLLUP_TERM_SOUND_PREFIX", &G::ROLLUP_TERM_SOUND_PREFIX);
}

// The order matters: initButtons() sizes its rows by PICKEM_STAGE_TYPES, which initPickingRounds()
// may replace, and initStage() reads everything prepared before it.
void GenericPickemGameCore::init()
{
    // Saved before initStage() overwrites pickMeAnimName, so a round without an override returns
    // to this name and not to the previous round's.
    defaultPickmeAnimName = pickMeAnimName;
    initPickingRounds();
    initButtons();
    initWithStartingOutcome();
    initStage();
}

bool GenericPickemGameCore::hasNothingToPlay() const
{
    // The rounds are gathered from their components at init(), so the first is read where it stands.
    const PickingRound* first = !pickingRoundGos.empty() && pickingRoundGos[0] ? &pickingRoundGos[0]->pickingRound
        : !pickingRounds.empty()                                               ? &pickingRounds[0]
                                                                               : nullptr;
    // Without both a name and a type the first round plays the starting outcome, which this check
    // says nothing about; GenericPickemGame adds its own check for that.
    if (!first || first->BONUS_OUTCOME_NAME.empty() || first->BONUS_OUTCOME_TYPE == BonusOutcomeTypeEnum::Undefined)
        return false;
    // Uses the same lookup as determineOutcomeType(), so a game that passes here finds its first
    // outcome when the round is set up.
    return !SlotOutcome::getBonusGameOutcome(
        BonusGameManager::currentBonusGameOutcome, first->BONUS_OUTCOME_NAME, true, false);
}

// Spreads the records of the rounds over the tables that the rest of the class reads by round
// number. Each table filled here gets one entry per round, null or default where a round sets
// nothing, so that an index is still a round number: three rounds of which only the last has a
// messaging label give null, null, label.
void GenericPickemGameCore::initPickingRounds()
{
    // Round components take precedence: whatever was set in pickingRounds directly is thrown away
    // when there is at least one.
    if (!pickingRoundGos.empty()) {
        pickingRounds.clear();
        for (const Ref<PickingRoundGO>& component : pickingRoundGos) {
            // Only the variant over any outcome is known to round components.
            component->genericPickemGame = Ref<GenericPickemGameCore>(this).as<GenericPickemGameGO>();
            // This is a copy. A component that changes its own record during play must also change
            // the game's tables, as FindJackpotWithCreditsAndBadEnd does with its animation names.
            pickingRounds.push_back(component->pickingRound);
        }
    }
    const List<PickingRound>& rounds = pickingRounds;
    if (rounds.empty())
        return;

    // A table is filled for all rounds or not at all; one that already has entries, even fewer
    // than there are rounds, is not topped up.
    const auto fillFromRounds = [&rounds](auto& table, auto fieldOf) {
        if (!table.empty())
            return;
        for (const PickingRound& round : rounds)
            table.push_back(fieldOf(round));
    };
    // The first round decides for all of them. If it has no type, the types of later rounds are
    // ignored and the table stays as it was set.
    if (rounds.front().PICKEM_STAGE_TYPE != PickemStageType::None) {
        PICKEM_STAGE_TYPES.clear();
        for (const PickingRound& round : rounds)
            PICKEM_STAGE_TYPES.push_back(round.PICKEM_STAGE_TYPE);
    }
    // Decided by the first round as well. The length of this list matters beyond display: it tells
    // whether there is a next stage to move on to.
    if (rounds.front().stageObject) {
        stageObjects.clear();
        for (const PickingRound& round : rounds)
            stageObjects.push_back(round.stageObject);
    }
    fillFromRounds(currentMultiplierLabels, [](const PickingRound& r) { return r.multiplierLabel; });
    fillFromRounds(jackpotLabels, [](const PickingRound& r) { return r.jackpotLabel; });
    fillFromRounds(jackpotLabelWrappers, [](const PickingRound& r) { return r.jackpotLabelWrapper; });
    fillFromRounds(messagingLabels, [](const PickingRound& r) { return r.messagingLabel; });
    fillFromRounds(objectsToActivateOrDeactivateByRound,
        [](const PickingRound& r) { return r.objectsToActivateOrDeactivateByRound; });
    fillFromRounds(animationNamesByRound, [](const PickingRound& r) { return r.animationNames; });
    fillFromRounds(numPickMeAnimsByRound, [](const PickingRound& r) { return r.numPickMeAnims; });
    fillFromRounds(jackpotWinEffects, [](const PickingRound& r) { return r.jackpotWinEffect; });
    fillFromRounds(sparkleTrailDefinitionsByRound, [](const PickingRound& r) { return r.sparkleTrailDefinition; });
    fillFromRounds(revealEffectDefinitionsByRound, [](const PickingRound& r) { return r.revealDefinition; });
    fillFromRounds(soundOverridesByRound, [](const PickingRound& r) { return r.soundOverrides; });
    fillFromRounds(soundDelaysByRound, [](const PickingRound& r) { return r.soundDelays; });
    fillFromRounds(revealDelaysByRound, [](const PickingRound& r) { return r.revealDelays; });
    // A table of one empty slot is not empty to fillFromRounds, which would leave it alone, so it
    // is cleared first.
    if (isUnset(currentWinAmountTexts)) {
        currentWinAmountTexts.clear();
        fillFromRounds(currentWinAmountTexts, [](const PickingRound& r) { return r.currentWinAmountText; });
    }
    if (isUnset(currentWinAmountTextWrappers)) {
        currentWinAmountTextWrappers.clear();
        fillFromRounds(
            currentWinAmountTextWrappers, [](const PickingRound& r) { return r.currentWinAmountTextWrapper; });
    }
    if (wingsByRound.empty()) {
        // A round with wings takes the challenge stage whose number equals the round's index, so
        // this leans on the numeric values of the enum.
        for (int round = 0; round < rounds.count(); ++round) {
            wingsByRound.push_back({rounds[round].hasWings ? static_cast<WingInformation::WingChallengeStage>(round)
                                                           : WingInformation::WingChallengeStage::None});
        }
    }
    fillFromRounds(animationDefinitionsByRound,
        [](const PickingRound& r) { return AnimationDefinitions{r.animationDefinitions}; });
    fillFromRounds(soundDefinitionsByRound, [](const PickingRound& r) { return SoundDefinitions{r.soundDefinitions}; });
    // These rows last only if there are no button definitions, since initButtons() starts the list
    // over when there are some.
    if (!rounds.front().pickemGos.empty()) {
        newPickGameButtonRounds.clear();
        for (const PickingRound& round : rounds)
            newPickGameButtonRounds.push_back({round.pickemGos});
    }
}

// Builds the pick items of each round from templates: it finds the parts of an item by path and
// notes them on the item's PickGameButton. With no definitions it leaves the rows gathered from
// the rounds untouched.
void GenericPickemGameCore::initButtons()
{
    if (buttonDefinitions.empty())
        return;
    // Every row is emptied, so once there is any definition, a round without one has no items.
    newPickGameButtonRounds.assign(PICKEM_STAGE_TYPES.size(), {});
    // With allowsSelf, the path "." means the item itself. A path that leads nowhere is logged and
    // gives null, and set-up goes on with the other parts.
    const auto findPart = [](const Ref<SceneObject>& item, const std::string& path, const char* field,
                              bool allowsSelf) -> Ref<SceneObject> {
        const Ref<SceneObject> found = allowsSelf && path == "." ? item : item->find(path);
        if (!found)
            logError(std::string("The provided 'template.") + field
                + "' failed to return a valid transform!\npath: " + path);
        return found;
    };
    for (const PickButtonTemplateDefinition& definition : buttonDefinitions) {
        // A definition for a round beyond the stage types is skipped without a message.
        if (!newPickGameButtonRounds.hasIndex(definition.round))
            continue;
        List<Ref<SceneObject>>& items = newPickGameButtonRounds[definition.round].pickSceneObjects;
        // Starts the row over, so if two definitions name the same round, the later one supplies
        // its items.
        items.assign(definition.objectsToApplyTemplateTo.size(), nullptr);
        for (int i = 0; i < definition.objectsToApplyTemplateTo.count(); ++i) {
            const Ref<SceneObject>& item = definition.objectsToApplyTemplateTo[i];
            // An item that already has the component keeps it, along with any parts set on it that
            // the paths below do not replace.
            const Ref<PickGameButton> parts = item->componentOrAdd<PickGameButton>();
            // An empty path means that the template does not name this part, which is no error and
            // is not logged.
            const auto partAt = [&](const std::string& path, const char* field, bool allowsSelf = false) {
                return path.empty() ? Ref<SceneObject>() : findPart(item, path, field, allowsSelf);
            };
            if (const Ref<SceneObject> button = partAt(definition.PATH_TO_BUTTON, "PATH_TO_BUTTON", true))
                parts->button = button;
            if (const Ref<SceneObject> animator = partAt(definition.PATH_TO_ANIMATOR, "PATH_TO_ANIMATOR", true))
                parts->animator = animator->component<Animator>();
            const auto labelAt = [&](const std::string& path, const char* field) {
                const Ref<SceneObject> found = partAt(path, field);
                return found ? found->component<Label>() : Ref<Label>();
            };
            // The path is tested here because labelAt() gives null for an empty one, and assigning
            // that would wipe a label already set on the component. The same goes for the labels
            // below.
            if (!definition.PATH_TO_REVEALNUMBERLABEL.empty())
                parts->revealNumberLabel = labelAt(definition.PATH_TO_REVEALNUMBERLABEL, "PATH_TO_REVEALNUMBERLABEL");
            if (const Ref<SceneObject> wrapper =
                    partAt(definition.PATH_TO_REVEALNUMBERLABELWRAPPER, "PATH_TO_REVEALNUMBERLABELWRAPPER"))
                parts->revealNumberWrapper = wrapper->component<LabelWrapperComponent>();
            if (!definition.PATH_TO_REVEALNUMBEROUTLINE.empty())
                parts->revealNumberOutlineLabel =
                    labelAt(definition.PATH_TO_REVEALNUMBEROUTLINE, "PATH_TO_REVEALNUMBEROUTLINE");
            if (!definition.PATH_TO_GRAYREVEALNUMBER.empty())
                parts->revealGrayNumberLabel = labelAt(definition.PATH_TO_GRAYREVEALNUMBER, "PATH_TO_GRAYREVEALNUMBER");
            if (!definition.PATH_TO_GRAYREVEALNUMBEROUTLINE.empty())
                parts->revealGrayNumberOutlineLabel =
                    labelAt(definition.PATH_TO_GRAYREVEALNUMBEROUTLINE, "PATH_TO_GRAYREVEALNUMBEROUTLINE");
            if (!definition.PATH_TO_MULTIPLIERLABEL.empty())
                parts->multiplierLabel = labelAt(definition.PATH_TO_MULTIPLIERLABEL, "PATH_TO_MULTIPLIERLABEL");

            // With no button but an animator, the animated object itself is made clickable. A
            // touch area or click message it already has is kept, so its own size and target stay
            // in force.
            if (!parts->button && parts->animator) {
                parts->button = parts->animator->sceneObject();
                if (!parts->button->component<TouchArea>()) {
                    const Ref<TouchArea> area = parts->button->addComponent<TouchArea>();
                    area->size = definition.boxColliderSize;
                    area->center = definition.boxColliderCenter;
                }
                if (!parts->button->component<ClickMessage>()) {
                    const Ref<ClickMessage> message = parts->button->addComponent<ClickMessage>();
                    message->target = sceneObject();
                    // The handler is named by a string, so renaming it in code means changing it
                    // here too.
                    message->functionName = "pickemButtonPressed";
                }
            }
            items[i] = item;
        }
    }
}

const PickingRound* GenericPickemGameCore::getPickingRound(int round) const
{
    return roundEntry(pickingRounds, round);
}

PickemStageType GenericPickemGameCore::stageType() const
{
    // A round beyond the table counts as None, which sends both its presses and its reveals to the
    // round component.
    const PickemStageType* type = roundEntry(PICKEM_STAGE_TYPES);
    return type ? *type : PickemStageType::None;
}

Ref<PickingRoundGO> GenericPickemGameCore::roundComponent() const
{
    const Ref<PickingRoundGO>* component = roundEntry(pickingRoundGos);
    return component ? *component : nullptr;
}

// Chooses what the round is played from: the name passed in, else the round's own name, else the
// starting outcome. It sets outcomeType and the one matching member and leaves the other members
// alone.
void GenericPickemGameCore::determineOutcomeType(const std::string& outcomeName)
{
    std::string name = outcomeName;
    if (const PickingRound* round = getPickingRound()) {
        if (name.empty())
            name = round->BONUS_OUTCOME_NAME;
        // A name counts only if the round also states a type, because the type picks the class
        // built below. Without it even a name passed in is ignored and the starting outcome is
        // used.
        if (!name.empty() && round->BONUS_OUTCOME_TYPE != BonusOutcomeTypeEnum::Undefined) {
            outcomeType = round->BONUS_OUTCOME_TYPE;
            const Shared<SlotOutcome> named =
                SlotOutcome::getBonusGameOutcome(BonusGameManager::currentBonusGameOutcome, name, true, false);
            if (!named) {
                // A missing outcome would leave the round with nothing to reveal, so the game ends instead.
                logError("The bonus outcome " + name + " of round " + std::to_string(currentStage) + " is missing.");
                // With Undefined, getNumEntries() is 0 and getNextEntry() gives null, whatever
                // outcome members are still set from before.
                outcomeType = BonusOutcomeTypeEnum::Undefined;
            } else if (outcomeType == BonusOutcomeTypeEnum::WheelOutcomeType) {
                wheelOutcome = makeShared<WheelOutcome>(named, false, 0, false);
            } else if (outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType) {
                pickemOutcome = makeShared<PickemOutcome>(named);
            } else {
                newOutcomeType = makeShared<NewBaseBonusGameOutcome>(named, false);
            }
            // Once a round has gone by name the starting outcome is dropped, and a later round
            // without a name no longer finds it.
            clearStartingOutcome();
            return;
        }
    }
    // The kind is found by casting because the game may be declared over BaseBonusGameOutcome,
    // which says nothing about the actual class.
    const Shared<BaseBonusGameOutcome> starting = startingOutcome();
    if (const auto rounds = starting.as<NewBaseBonusGameOutcome>()) {
        outcomeType = BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType;
        newOutcomeType = rounds;
        // Picks are held per round, which is why the choice has to be made again at each stage.
        if (const Shared<RoundPicks> picks = rounds->roundPicks.valueOr(currentStage))
            roundPicks = picks;
    } else if (const auto pickem = starting.as<PickemOutcome>()) {
        outcomeType = BonusOutcomeTypeEnum::PickemOutcomeType;
        pickemOutcome = pickem;
    } else if (const auto wheel = starting.as<WheelOutcome>()) {
        outcomeType = BonusOutcomeTypeEnum::WheelOutcomeType;
        wheelOutcome = wheel;
    }
}

bool GenericPickemGameCore::hasMorePicksThisGame() const
{
    // A rounds outcome is judged by its picks alone: first those of the current round, then
    // whatever the outcome says it still has.
    if (outcomeType == BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType) {
        if (roundPicks && roundPicks->entryCount() > 0)
            return true;
        return newOutcomeType && newOutcomeType->hasPicksLeft();
    }
    return getNumEntries() > 0 || currentStage < stageObjects.count();
}

// Gives 0 for a missing outcome as well as for an exhausted one. The entry getters rely on this
// and use the outcome without a null check of their own.
int GenericPickemGameCore::getNumEntries() const
{
    switch (outcomeType) {
    case BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType:
        return roundPicks ? roundPicks->entryCount() : 0;
    case BonusOutcomeTypeEnum::PickemOutcomeType:
        return pickemOutcome ? pickemOutcome->entryCount() : 0;
    case BonusOutcomeTypeEnum::WheelOutcomeType:
        return wheelOutcome ? wheelOutcome->entryCount() : 0;
    case BonusOutcomeTypeEnum::Undefined:
        break;
    }
    return 0;
}

// The counterpart for reveals, with the same promise that a count above 0 means the outcome
// exists.
int GenericPickemGameCore::getNumReveals() const
{
    switch (outcomeType) {
    case BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType:
        return roundPicks ? roundPicks->revealCount() : 0;
    case BonusOutcomeTypeEnum::PickemOutcomeType:
        return pickemOutcome ? pickemOutcome->revealCount() : 0;
    case BonusOutcomeTypeEnum::WheelOutcomeType:
        return wheelOutcome ? wheelOutcome->revealCount() : 0;
    case BonusOutcomeTypeEnum::Undefined:
        break;
    }
    return 0;
}

namespace {

// Shared by all three kinds of outcome, whose lists hold different pick types; each element is
// converted to the common CorePickData. The outcome must not be null, which callers ensure through
// their count check. A missing list or an index outside it gives null.
template <typename Outcome>
Shared<CorePickData> nthOf(const Outcome& outcome, bool ofEntries, int index)
{
    const auto& list = ofEntries ? outcome->entries : outcome->reveals;
    return list && index >= 0 && list->hasIndex(index) ? Shared<CorePickData>((*list)[index]) : nullptr;
}

} // namespace

Shared<CorePickData> GenericPickemGameCore::getNextEntry()
{
    if (getNumEntries() == 0)
        return nullptr;
    if (outcomeType == BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType)
        return roundPicks->getNextEntry();
    if (outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType)
        return pickemOutcome->getNextEntry();
    // Only a wheel outcome is left here: the count is 0 for an undefined type, so that case has
    // already returned.
    return wheelOutcome->getNextEntry();
}

// Gives null once the reveals have run out, so whoever fills in the remaining picks has to check
// the result.
Shared<CorePickData> GenericPickemGameCore::getNextReveal()
{
    if (getNumReveals() == 0)
        return nullptr;
    if (outcomeType == BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType)
        return roundPicks->getNextReveal();
    if (outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType)
        return pickemOutcome->getNextReveal();
    return wheelOutcome->getNextReveal();
}

// Reads an entry by its position and leaves the list as it is. A negative index or one at or past
// the count gives null.
Shared<CorePickData> GenericPickemGameCore::getNthEntry(int index) const
{
    if (index < 0 || index >= getNumEntries())
        return nullptr;
    if (outcomeType == BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType)
        return nthOf(roundPicks, true, index);
    if (outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType)
        return nthOf(pickemOutcome, true, index);
    return nthOf(wheelOutcome, true, index);
}

Shared<CorePickData> GenericPickemGameCore::getNthReveal(int index) const
{
    if (index < 0 || index >= getNumReveals())
        return nullptr;
    if (outcomeType == BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType)
        return nthOf(roundPicks, false, index);
    if (outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType)
        return nthOf(pickemOutcome, false, index);
    return nthOf(wheelOutcome, false, index);
}

// Sets up the round at currentStage, once from init() and again after each move to another stage.
// The outcome is settled first, since much of what follows depends on its type.
void GenericPickemGameCore::initStage(const std::string& outcomeName)
{
    // continueToNextStage() ends the game when the next stage does not exist, and its callers
    // still come here; there is then no round to set up.
    if (hasGameEnded)
        return;
    determineOutcomeType(outcomeName);
    numPicksSoFar = 0;
    const RoundAnimationNames* names = roundEntry(animationNamesByRound);
    pickMeAnimName =
        names && !names->PICKME_ANIM_NAME_OVERRIDE.empty() ? names->PICKME_ANIM_NAME_OVERRIDE : defaultPickmeAnimName;
    if (const int* variants = roundEntry(numPickMeAnimsByRound))
        numPickMeAnims = *variants;
    armSoundRules();
    if (const PickSoundOverrides* overrides = roundEntry(soundOverridesByRound)) {
        // Starts a sound collection over only when the round asks for it and names one. Otherwise
        // the collection carries on from where earlier rounds left it.
        const auto reset = [](bool should, const std::string& name) {
            if (should && !name.empty())
                Audio::resetCollection(name);
        };
        reset(overrides->SHOULD_RESET_CREDITS_SOUND, overrides->CREDITS_SOUND_NAME);
        reset(overrides->SHOULD_RESET_CREDITS_VO, overrides->CREDITS_VO_NAME);
        reset(overrides->SHOULD_RESET_SPECIAL1_SOUND, overrides->SPECIAL1_SOUND_NAME);
        reset(overrides->SHOULD_RESET_SPECIAL1_VO, overrides->SPECIAL1_VO_NAME);
    }

    const PickemStageType type = stageType();
    // Each branch checks the kind of outcome along with the stage type, so a value is not read
    // from an outcome that belongs to an earlier round.
    if (type == PickemStageType::CreditsWithJackpotAdvanceAndBadEnd
        && outcomeType == BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType && roundPicks) {
        jackpotCredits = roundPicks->getHighestPossibleCreditValue();
        // Goes through the whole table, not just this round's label, so the labels of all rounds
        // show the same jackpot.
        for (const Ref<Label>& label : jackpotLabels)
            writeCredits(label, jackpotCredits);
        for (const Ref<LabelWrapperComponent>& label : jackpotLabelWrappers)
            writeCredits(label, jackpotCredits);
    } else if (type == PickemStageType::CreditsOrAdvanceOrJackpotEnd
        && outcomeType == BonusOutcomeTypeEnum::PickemOutcomeType && pickemOutcome) {
        jackpotCredits = pickemOutcome->jackpotBaseValue;
        for (const Ref<Label>& label : jackpotLabels)
            writeCredits(label, jackpotCredits);
    } else if (type == PickemStageType::MultiplierAdvanceOrIncreaseWithCreditsOnEnd
        && outcomeType == BonusOutcomeTypeEnum::NewBaseBonusGameOutcomeType) {
        setUpMultiplierLadder();
    } else if (type == PickemStageType::FindToAdvanceWithCreditsAndBadEnd) {
        // Each find round counts its own finds.
        numFound = 0;
    }

    // Activation comes first, so an object that is in both lists ends up inactive.
    if (const RoundSceneObjects* objects = roundEntry(objectsToActivateOrDeactivateByRound)) {
        for (const Ref<SceneObject>& object : objects->objectsToActivateThisRound) {
            if (object)
                object->setActive(true);
        }
        for (const Ref<SceneObject>& object : objects->objectsToDeactivateThisRound) {
            if (object)
                object->setActive(false);
        }
    }
    // None hides the wings, and First to Fourth show them and force the matching version. A round
    // with no entry leaves them as they are. The range test depends on the enum's order, with
    // Secondary and Third lying between First and Fourth.
    if (const WingInformation* wings = roundEntry(wingsByRound)) {
        const auto manager = BonusGameManager::instance();
        const Ref<BonusGameWings> shown = manager ? manager->wings : nullptr;
        using Stage = WingInformation::WingChallengeStage;
        if (shown && wings->challengeStage == Stage::None) {
            shown->hide();
        } else if (shown && wings->challengeStage >= Stage::First && wings->challengeStage <= Stage::Fourth) {
            shown->show();
            if (wings->challengeStage == Stage::First)
                shown->forceShowChallengeWings(wingsInForeground);
            else if (wings->challengeStage == Stage::Secondary)
                shown->forceShowSecondaryChallengeWings(wingsInForeground);
            else if (wings->challengeStage == Stage::Third)
                shown->forceShowThirdChallengeWings(wingsInForeground);
            else
                shown->forceShowFourthChallengeWings(wingsInForeground);
        }
    }
    if (const PickItemStartBehavior* behavior = roundEntry(pickItemStartBehaviorByRound))
        initializePickItemBehavior(*behavior);
    // Shows what has been won so far, so the round opens with the total carried over from earlier
    // ones.
    for (const Ref<Label>& label : currentWinAmountTexts) {
        if (label)
            writeCredits(label, BonusGamePresenter::instance()->currentPayout);
    }
    if (currentNumPicksText)
        currentNumPicksText->setText(CommonText::formatNumber(currentNumPicks));
    if (LabelsToLocalize2* labels = roundEntry(labelsToLocalizeByRound)) {
        for (LabelToLocalize& label : labels->labelDefs) {
            const std::string text = Localize::text(label.localizationKey);
            label.labelWrapper()->setText(label.toUpper ? Localize::toUpper(text) : text);
        }
    }

    pickMeSoundName = getSoundMappingByRound(PICKEM_PICKME_MAPPING_PREFIX);
    Audio::switchMusicKeyImmediate(getSoundMappingByRound(PICKEM_BG_MUSIC_MAPPING_PREFIX), 2.0f);
    const std::string introVo = getSoundMappingByRound(PICKEM_INTRO_VO_MAPPING_PREFIX);
    if (!introVo.empty())
        Audio::play(introVo);
    // Started without waiting, so the rest of the set-up, including input, does not hold until the
    // idle animations are over.
    if (const AnimationDefinitions* animations = roundEntry(animationDefinitionsByRound))
        StartCoroutine(playSceneAnimations(animations->animations, PlayType::Idle, 0));
    playSceneSounds(PlayType::Idle);
    // Runs after the outcome, stage type and tables are in place, because a component's
    // initRound() reads them from the game.
    if (const Ref<PickingRoundGO> component = roundComponent())
        component->initRound();

    // Only the first round holds input back. Later rounds accept presses as soon as they are set
    // up.
    if (currentStage == 0 && waitToEnableInputDur > 0) {
        inputEnabled = false;
        StartCoroutine(waitToEnableInput());
    } else {
        inputEnabled = true;
    }
}

// Fills the ladder from the outcome's paytable pool, adds the bursts and lights the starting cell.
// Without a ladder for this round or a rounds outcome it does nothing.
void GenericPickemGameCore::setUpMultiplierLadder()
{
    MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* ladder =
        roundEntry(multiplierAdvanceOrIncreaseWithCreditsOnEndDefinitions);
    if (!ladder || !newOutcomeType)
        return;
    const Shared<JSON> pool = newOutcomeType->paytablePools.valueOr(ladder->PAYTABLE_POOL_NAME);
    const int itemCount = pool ? pool->getJsonArray("items").count() : 0;
    // Asks for every item of the pool in order: a pool of three items gives the columns 0, 1 and
    // 2, and a missing pool gives none.
    List<int> columns;
    for (int column = 0; column < itemCount; ++column)
        columns.push_back(column);
    ladder->paytableMultipliers = MultiplierPoolTable::rowsOf(pool, columns);
    // The outer index is the horizontal position and the inner one is the rung, the same order in
    // which valueAt() is asked for the final multiplier.
    const List<int>& column = ladder->paytableMultipliers[ladder->horizontalMultiplierIndex];
    // Stops at the shorter of the two lists: with five cells and four values, the fifth cell keeps
    // what it had.
    for (int cell = 0; cell < ladder->multiplierCells.count() && cell < column.count(); ++cell)
        ladder->multiplierCells[cell].setValue(column[cell]);
    if (ladder->usesDynamicCellBursts) {
        for (int cell = 0; cell < ladder->multiplierCells.count(); ++cell) {
            MultiplierCell& rung = ladder->multiplierCells[cell];
            // The last cell in the list is the top of the ladder and gets the big burst; in a
            // ladder of five that is index 4.
            const bool isTop = cell == ladder->multiplierCells.count() - 1;
            const Ref<SceneObject>& burstTemplate = isTop ? ladder->bigDynamicCellBurst : ladder->dynamicCellBurst;
            if (!burstTemplate || !rung.container)
                continue;
            const Ref<SceneObject> burst = instantiate(burstTemplate, rung.container->transform());
            // Position and scale are set outright, so the copy sits on its container at scale 1
            // whatever the template's own values are.
            burst->transform()->setPosition(rung.container->transform()->position());
            burst->transform()->setLocalScale({1, 1, 1});
            rung.cellBurst = burst->component<Animator>();
        }
    }
    ladder->currentRoundPick = roundPicks;
    StartCoroutine(activateCurrentMultiplierCell(false));
}

// Ends the pause that initStage() starts in the first round by turning input off.
Routine GenericPickemGameCore::waitToEnableInput()
{
    co_yield RuxoWaitForSeconds(waitToEnableInputDur);
    inputEnabled = true;
}

void GenericPickemGameCore::initializePickItemBehavior(const PickItemStartBehavior& behavior)
{
    if (!behavior.shouldFloatItems || !newPickGameButtonRounds.hasIndex(currentStage))
        return;
    for (const Ref<SceneObject>& item : newPickGameButtonRounds[currentStage].pickSceneObjects) {
        // One loop per item, each drawing its own random times and distances, so the items do not
        // bob in step.
        if (item)
            StartCoroutine(floatPickItemLoop(item, behavior));
    }
}

// Bobs one item until the game ends. A pass with time 2 and rise 10 moves it up 10 in the first
// 0.5 s, down 20 over the next 1 s to 10 below its start, and back to the start in the last 0.5 s.
// Both parameters are taken by value because the loop outlives the call that started it.
Routine GenericPickemGameCore::floatPickItemLoop(Ref<SceneObject> item, PickItemStartBehavior behavior)
{
    while (!hasGameEnded) {
        const float time = Random::range(behavior.floatPunchTimeLowerBound, behavior.floatPunchTimeUpperBound);
        // Read anew on each pass, so an item that has been moved meanwhile floats around its new
        // place.
        const Vec3 start = item->transform()->localPosition();
        // A picked item is no longer moved, but its loop keeps waiting and comes back to this test
        // until the game ends.
        if (isButtonAvailableToSelect(item)) {
            const float rise = Random::range(behavior.floatDistanceYLowerBound, behavior.floatDistanceYUpperBound);
            Tween::moveBy(
                item, Vec3{0, rise, 0}, {.time = time / 4, .ease = behavior.easeTypeFirstFourth, .local = true});
            Tween::moveBy(item, Vec3{0, -2 * rise, 0},
                {.time = time / 2, .delay = time / 4, .ease = behavior.easeTypeMiddleHalf, .local = true});
            Tween::moveTo(item, start,
                {.time = time / 4, .delay = 3 * time / 4, .ease = behavior.easetypeLastFourth, .local = true});
        }
        co_yield RuxoWaitForSeconds(time);
        const Vec3 now = item->transform()->localPosition();
        // Puts the height back exactly, so small leftovers of the tweens cannot add up over many
        // passes. Only y is restored; x and z keep any change made in the meantime.
        item->transform()->setLocalPosition({now.x, start.y, now.z});
    }
}

// Handles one press from start to finish. The stage's own handler runs to its end before anything
// is decided about the round, so that decision sees the entries, buttons and flags as the handler
// left them.
Routine GenericPickemGameCore::pickemButtonPressedCoroutine(Ref<SceneObject> pickButton)
{
    if (currentNumPicksText) {
        currentNumPicksText->setText(CommonText::formatNumber(--currentNumPicks));
    }
    ++numPicksSoFar;
    playSceneSounds(PlayType::Pick);

    using Type = PickemStageType;
    // The types listed here share one pick sound, which starts before their handlers run. For any
    // other type this coroutine does not play it.
    const Type type = stageType();
    if (type == Type::CreditsWithJackpotAdvanceAndBadEnd || type == Type::CreditsOrFightWithLoseOrMultiplier
        || type == Type::SinglePickAdvance || type == Type::CreditsOrAdvanceOrJackpotEnd || type == Type::RetreatOrEnd
        || type == Type::CreditsWithAdvanceAndBadEnd)
        playPickemPickedSound();
    switch (type) {
    case Type::CreditsWithJackpotAdvanceAndBadEnd:
        co_yield StartCoroutine(creditsWithJackpotAdvanceAndBadEndButtonPressedCoroutine(pickButton));
        break;
    case Type::SinglePickCreditsOrMultiplier:
        co_yield StartCoroutine(singlePickCreditsOrMultiplierButtonPressedCoroutine(pickButton));
        break;
    case Type::CreditsOrFightWithLoseOrMultiplier:
        co_yield StartCoroutine(creditsOrFightWithLoseOrMultiplierButtonPressedCoroutine(pickButton));
        break;
    case Type::SinglePickAdvance:
        co_yield StartCoroutine(singlePickAdvanceButtonPressedCoroutine(pickButton));
        break;
    case Type::CreditsOrAdvanceOrJackpotEnd:
        co_yield StartCoroutine(creditsOrAdvanceOrJackpotEndButtonPressedCoroutine(pickButton));
        break;
    case Type::RetreatOrEnd:
        co_yield StartCoroutine(retreatOrEndButtonPressedCoroutine(pickButton));
        break;
    case Type::MultiplierAdvanceOrIncreaseWithCreditsOnEnd:
        co_yield StartCoroutine(multiplierAdvanceOrIncreaseCreditsOnEndCoroutine(pickButton));
        break;
    case Type::CreditsWithAdvanceAndBadEnd:
        co_yield StartCoroutine(creditsWithAdvanceAndBadEndButtonPressedCoroutine(pickButton));
        break;
    case Type::FindToAdvanceWithCreditsAndBadEnd:
        co_yield StartCoroutine(findToAdvanceWithCreditsAndBadEndButtonPressedCoroutine(pickButton));
        break;
    case Type::PickNumPicks:
        co_yield StartCoroutine(pickNumPicksButtonPressedCoroutine(pickButton));
        break;
    case Type::CreditsAndMultipliers:
        co_yield StartCoroutine(creditsAndMultipliersButtonPressedCoroutine(pickButton));
        break;
    case Type::SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd:
        co_yield StartCoroutine(singlePickAdvanceWithCreditsOrCollectAllOrBadEnd(pickButton));
        break;
    default:
        // Stage types without a case, None among them, are played by the round component. If there
        // is none either, the press goes straight to the end check.
        if (const Ref<PickingRoundGO> component = roundComponent())
            co_yield StartCoroutine(component->pickemButtonPressedCoroutine(pickButton));
        break;
    }

    // Stops here while the round still has both entries and free buttons, and also when the game
    // has ended with buttons still free. It goes on when no button is free, or when a running game
    // is out of entries.
    if ((getNumEntries() > 0 || hasGameEnded) && anyButtonsAvailableToSelect())
        co_return;
    inputEnabled = false;
    if (!hasGameEnded) {
        const PickingRound* round = getPickingRound();
        // With three stage objects, stage 1 has a next round (2 < 3) and stage 2 has none (3 < 3
        // fails).
        const bool hasNextRound = currentStage + 1 < stageObjects.count();
        // The rules are tried in order and the first that fits wins: a LastStage round ends the
        // game even if shouldLastPickContinueToNextRound is set.
        if (round && round->nextStageRule == NextStageRule::LastStage) {
            hasGameEnded = true;
        } else if (shouldLastPickContinueToNextRound && hasNextRound) {
            continueToNextStage(false);
            initStage();
            inputEnabled = true;
        } else if (shouldLastPickEndGame) {
            hasGameEnded = true;
        } else if (round && round->nextStageRule == NextStageRule::NextStage) {
            // Here the next stage has not been checked. If it does not exist,
            // continueToNextStage() sets hasGameEnded, initStage() does nothing, and the test
            // below ends the game.
            continueToNextStage(false);
            initStage();
            inputEnabled = true;
        }
    }
    // Tested again and not joined with an else, because the branches above may have just ended the
    // game.
    if (hasGameEnded) {
        setMessagingToGameOver();
        // Both ways lead to endTheGame(); revealRemainingPicks() calls it itself after its closing
        // delay.
        if (ALWAYS_REVEAL_PICKS_ON_GAME_END)
            co_yield StartCoroutine(revealRemainingPicks());
        else
            co_yield StartCoroutine(endTheGame());
    }
}

// Moves to the next stage, or further on under NextStagePlusCurrentPick, where the pick chooses
// the stage: from stage 0, pick index 2 leads to stage 0 + 1 + 2 = 3. It only switches; the caller
// has to run initStage() afterwards.
void GenericPickemGameCore::continueToNextStage(bool keepShowingCurrentStage)
{
    int target = currentStage + 1;
    if (const PickingRound* round = getPickingRound();
        round && round->nextStageRule == NextStageRule::NextStagePlusCurrentPick)
        target += currentPickIndex;
    if (!stageObjects.hasIndex(target)) {
        // A round set up to move on from the last one ends the game rather than stop it.
        logError("The pick'em game has no round " + std::to_string(target) + " to move on to.");
        hasGameEnded = true;
        return;
    }
    switchToStage(target, keepShowingCurrentStage);
    // The index is kept for the new stage to look back on, and then cleared so that it cannot be
    // taken for a pick made there.
    previousPickIndex = currentPickIndex;
    currentPickIndex = -1;
}

// Shows what the unpicked buttons held, one at a time, then settles a multiplier ladder if the
// round has one, and finally ends the game if it is over.
Routine GenericPickemGameCore::revealRemainingPicks()
{
    // Decided before anything is revealed, so that nothing done during the reveals can change the
    // answer.
    const bool shouldEnd = hasGameEnded || !hasMorePicksThisGame();
    revealWait->reset();
    const RevealDelaysDefintion* delays = roundEntry(revealDelaysByRound);
    // Each waits its turn among the picks still to be made, so that it stays dimmed with them until it turns.
    while (anyButtonsAvailableToSelect()) {
        // A round without delays of its own uses the defaults of a freshly made
        // RevealDelaysDefintion.
        co_yield StartCoroutine(
            revealWait->wait(delays ? delays->WAIT_TO_REVEAL_DUR : RevealDelaysDefintion{}.WAIT_TO_REVEAL_DUR));
        // Taking the button out is what brings the loop to its end, so it happens even if there is
        // no reveal left to show on it.
        if (const Shared<PickGameButtonData> pick = removeNextPickGameButton())
            revealRemainingPick(pick);
    }

    if (stageType() == PickemStageType::MultiplierAdvanceOrIncreaseWithCreditsOnEnd) {
        if (const MultiplierAdvanceOrIncreaseWithCreditsOnEndDefinition* ladder =
                roundEntry(multiplierAdvanceOrIncreaseWithCreditsOnEndDefinitions)) {
            const int64_t payout = BonusGamePresenter::instance()->currentPayout;
            const int64_t multiplier = MultiplierPoolTable::valueAt(
                ladder->paytableMultipliers, ladder->horizontalMultiplierIndex, ladder->verticalMultiplierIndex);
            // Only the difference is added, since the payout itself has already been credited: 500
            // at a multiplier of 3 adds 1500 - 500 = 1000, and a multiplier of 1 adds nothing.
            const int64_t extra = payout * multiplier - payout;
            // An index that points at no cell skips only the trail; the extra credits are still
            // added.
            if (ladder->multiplierCells.hasIndex(ladder->verticalMultiplierIndex)) {
                const Ref<Animator>& cell = ladder->multiplierCells[ladder->verticalMultiplierIndex].animator;
                co_yield StartCoroutine(
                    doSparkleTrail(cell ? cell->sceneObject() : nullptr, ladder->winBox, false, -1, std::nullopt));
            }
            if (ladder->winBox) {
                if (const Ref<Animator> box = ladder->winBox->component<Animator>())
                    box->play(ladder->WINBOX_CELEBRATION_ANIMATION_NAME);
            }
            co_yield StartCoroutine(addCredits(extra));
            // Comes after addCredits() has finished and reads currentPayout again instead of using
            // the value from before the extra credits.
            if (const auto manager = BonusGameManager::instance())
                manager->multiBonusGamePayout +=
                    BonusGamePresenter::instance()->currentPayout * manager->currentMultiplier;
        }
    }

    if (shouldEnd) {
        co_yield RuxoWaitForSeconds(
            delays ? delays->WAIT_TO_END_GAME_DUR : RevealDelaysDefintion{}.WAIT_TO_END_GAME_DUR);
        co_yield StartCoroutine(endTheGame());
    }
}

Routine GenericPickemGameCore::endTheGame()
{
    // A stage that ends the game reveals the rest itself, and the pick's end check then reveals again.
    if (hasCalledGameEnded)
        co_return;
    // Set before the presenter is told, so that another call arriving meanwhile returns at the
    // check above.
    hasCalledGameEnded = true;
    BonusGamePresenter::instance()->gameEnded();
}

// Mirrors the choice made for a press. A new stage type needs a case in both places, or its
// remaining picks go to the round component.
void GenericPickemGameCore::revealRemainingPick(const Shared<PickGameButtonData>& pick)
{
    using Type = PickemStageType;
    switch (stageType()) {
    case Type::CreditsWithJackpotAdvanceAndBadEnd:
        return creditsWithJackpotAdvanceAndBadEndRevealRemainingPick(pick);
    case Type::SinglePickCreditsOrMultiplier:
        return singlePickCreditsOrMultiplierRevealRemainingPick(pick);
    case Type::CreditsOrFightWithLoseOrMultiplier:
        return creditsOrFightWithLoseOrMultiplierRevealRemainingPick(pick);
    case Type::SinglePickAdvance:
        return singlePickAdvanceRevealRemainingPick(pick);
    case Type::CreditsOrAdvanceOrJackpotEnd:
        return creditsOrAdvanceOrJackpotEndRevealRemainingPick(pick);
    case Type::RetreatOrEnd:
        return retreatOrEndRevealRemainingPick(pick);
    case Type::MultiplierAdvanceOrIncreaseWithCreditsOnEnd:
        return multiplierAdvanceOrIncreaseCreditsOnEndRevealRemainingPick(pick);
    case Type::CreditsWithAdvanceAndBadEnd:
        return creditsWithAdvanceAndBadEndRevealRemainingPick(pick);
    case Type::FindToAdvanceWithCreditsAndBadEnd:
        return findToAdvanceWithCreditsAndBadEndRevealRemainingPick(pick);
    case Type::PickNumPicks:
        return pickNumPicksRevealRemainingPick(pick);
    case Type::CreditsAndMultipliers:
        return creditsAndMultipliersRevealRemainingPick(pick);
    case Type::SinglePickAdvanceWithCreditsOrCollectAllOrBadEnd:
        return singlePickAdvanceWithCreditsOrCollectAllOrBadEndRevealRemainingPick(pick);
    default:
        if (const Ref<PickingRoundGO> component = roundComponent())
            component->revealRemainingPick(pick);
        return;
    }
}

// Rolls all win displays from the old score to the new one at the same time, with the round's
// rollup animations and sounds around them. Both scores are converted with paidFor() here, so
// callers pass stored credits.
Routine GenericPickemGameCore::animateScore(int64_t startScore, int64_t endScore)
{
    startScore = BonusGamePresenter::paidFor(startScore);
    endScore = BonusGamePresenter::paidFor(endScore);
    // Holds the rollup started last, the only one waited for. They all start together and cover
    // the same range.
    Shared<RuxoCoroutine> last;
    for (const Ref<Label>& label : currentWinAmountTexts) {
        if (label)
            last = StartCoroutine(SlotUtils::rollup(startScore, endScore, label));
    }
    // Marks the first wrapper that is actually present; empty slots before it do not use up the
    // flag.
    bool isFirstWrapper = true;
    for (const Ref<LabelWrapperComponent>& wrapper : currentWinAmountTextWrappers) {
        if (!wrapper)
            continue;
        last = StartCoroutine(SlotUtils::rollup(startScore, endScore, wrapper, isFirstWrapper));
        isFirstWrapper = false;
    }
    const AnimationDefinitions* animations = roundEntry(animationDefinitionsByRound);
    if (animations) {
        for (const AnimationDefinition& rule : animations->animations) {
            if (rule.playType == PlayType::DuringRollup && rule.animator)
                rule.animator->play(rule.ANIM_NAME);
        }
    }
    playSceneSounds(PlayType::DuringRollup);
    // With no display to roll there is nothing to wait for, and the end animations follow at once.
    if (last) {
        co_yield last;
        co_yield RuxoWaitForSeconds(0.1f);
    }
    if (animations) {
        // The same rules are gone through again, so each animator started for the rollup is given
        // its end animation.
        for (const AnimationDefinition& rule : animations->animations) {
            if (rule.playType == PlayType::DuringRollup && rule.animator)
                rule.animator->play(rule.ANIM_END_NAME);
        }
    }
}

} // namespace casino
