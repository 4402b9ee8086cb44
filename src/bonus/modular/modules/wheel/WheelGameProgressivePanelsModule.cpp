/*
 * Shows the amounts of a wheel's bonus slices on panels and animates those panels around the
 * round. Setup filters and sorts the pay table's entries, then writes one amount to each label.
 * The start of the round plays the intro on the panels; its end plays the outro on those not won
 * and then highlights the winner. Labels are matched by sorted position, whereas animations find
 * their panel by the bonus game's name.
 */
#include "bonus/modular/modules/wheel/WheelGameProgressivePanelsModule.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/modular/modules/wheel/WonSlice.h"
#include "core/animation/CommonAnimation.h"
#include "media/text/LabelWrapperComponent.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(WheelGameProgressivePanelsModule, WheelGameModule);

void WheelGameProgressivePanelsModule::describe(Description<WheelGameProgressivePanelsModule>& type)
{
    using M = WheelGameProgressivePanelsModule;
    type.field("panelLabels", &M::panelLabels)
        .field("panelMappings", &M::panelMappings)
        .field("ANIMATION_INTRO_NAME", &M::ANIMATION_INTRO_NAME)
        .field("ANIMATION_OUTRO_NAME", &M::ANIMATION_OUTRO_NAME)
        .field("ANIMATION_SELECTED_NAME", &M::ANIMATION_SELECTED_NAME)
        .field("playIntroInSquence", &M::playIntroInSquence)
        .field("playOutroInSquence", &M::playOutroInSquence);
}

void WheelGameProgressivePanelsModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> round)
{
    WheelGameModule::executeOnRoundInit(round);
    populatePanelLabels();
}

void WheelGameProgressivePanelsModule::populatePanelLabels()
{
    fullWheelEntryList = roundVariantParent->outcome->getAllWheelPaytableEntriesForRound(roundVariantParent->roundIndex)
                             .value_or(ModularChallengeGameOutcome::Entries{});
    // Cleared so that setting up again doesn't list the same slices twice.
    filteredProgressiveList.clear();
    for (const Shared<ModularChallengeGameOutcomeEntry>& entry : fullWheelEntryList) {
        if (!entry->bonusGame().empty())
            filteredProgressiveList.push_back(entry);
    }
    // Labels follow this order, not the wheel's, so panelLabels must be arranged to match it.
    // std::sort isn't stable, so entries that compare equal may come out in either order.
    std::sort(filteredProgressiveList.begin(), filteredProgressiveList.end(),
        [](const auto& a, const auto& b) { return ModularChallengeGameOutcomeEntry::compareWheelExtraData(a, b) < 0; });
    for (int i = 0; i < panelLabels.count(); ++i) {
        // Later labels would be out of range too, so one error is logged and the loop ends.
        // Surplus entries without a label pass silently.
        if (i >= filteredProgressiveList.count()) {
            logError(formatText("panelLabels ({0}) outnumber the bonus slices ({1}) of the round.", panelLabels.count(),
                filteredProgressiveList.count()));
            break;
        }
        // The extra data must start with a number that fits, as std::stoll throws otherwise, even
        // where the label is unset. A value of 500 with multipliers of 2 and 3 gives 3000.
        const int64_t amount = std::stoll(filteredProgressiveList[i]->wheelExtraData())
            * GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
        if (panelLabels[i])
            panelLabels[i]->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(amount), true));
    }
}

Routine WheelGameProgressivePanelsModule::executeOnRoundStart()
{
    // The intro includes every mapped panel that has an animator, since the winner isn't left out
    // here.
    co_yield StartCoroutine(animatePanels(ANIMATION_INTRO_NAME, playIntroInSquence, false));
}

Routine WheelGameProgressivePanelsModule::executeOnRoundEnd(bool isEndOfGame)
{
    // The winner is held back from the outro, so that its own animation can follow. If B wins
    // among A, B and C, then A and C play the outro and B is highlighted. This happens at a
    // round's end whatever isEndOfGame says.
    co_yield StartCoroutine(animatePanels(ANIMATION_OUTRO_NAME, playOutroInSquence, true));
    co_yield StartCoroutine(animateSelectedPanel());
}

// The name is taken by value, so the coroutine holds its own copy while it is suspended.
Routine WheelGameProgressivePanelsModule::animatePanels(
    std::string animationName, bool yieldOnEach, bool ignoreSelected)
{
    const std::string won = WonSlice::bonusGameOf(*roundVariantParent);
    for (int i = 0; i < panelMappings.count(); ++i) {
        if (ignoreSelected && panelMappings[i].pickemName == won)
            continue;
        const Ref<Animator> animator = panelMappings[i].animator;
        if (!animator)
            continue;
        animator->play(animationName);
        // With yieldOnEach the panels play one after another. Without it they all start in the
        // same pass, and the routine ends without waiting for them.
        if (yieldOnEach)
            co_yield StartCoroutine(CommonAnimation::waitForAnimDur(animator));
    }
}

Routine WheelGameProgressivePanelsModule::animateSelectedPanel()
{
    const std::string won = WonSlice::bonusGameOf(*roundVariantParent);
    // If no bonus game was won there is no panel to look up, and the round's end adds nothing
    // after the outro.
    if (won.empty())
        co_return;
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(
        WheelGameProgressiveSymbolSlicesModule::findAnimatorForBonusGame(won, panelMappings), ANIMATION_SELECTED_NAME));
}

} // namespace casino
