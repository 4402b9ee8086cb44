/*
 * Keeps the outcome of a round and turns it into lines of text drawn over the screen while the
 * round runs. Round init copies the round's picks and leftovers, round start lets them show, and
 * round end hides them again and empties both lists. Each GUI pass rebuilds the lines from that
 * state, so a change shows on the next pass. The kind of outcome, pickem or wheel, chooses the
 * layout, and an outcome of neither kind shows nothing.
 */
#include "bonus/modular/modules/dressing/ChallengeGameDebugModule.h"

#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularChallengeGameVariant.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelPick.h"
#include "platform/base/OrderedMap.h"
#include "platform/gui/Gui.h"
#include "platform/templates/Description.h"

#include <optional>

namespace casino {

REGISTER_COMPONENT(ChallengeGameDebugModule, ChallengeGameModule);

namespace {

/// The wire's name for the kind of an outcome; empty for a kind that has none.
std::string outcomeTypeOf(const ModularChallengeGameOutcome& outcome)
{
    // Pickem is tested first, so it wins if both outcomes are set.
    if (outcome.pickemOutcome)
        return "pickem";
    if (outcome.wheelOutcome)
        return "wheel";
    return "";
}

/// The list style of each kind of outcome that the overlay can show.
std::optional<int> listStyleOf(const ModularChallengeGameOutcome& outcome)
{
    // The numbers are the styles that overlayLines tests: 0 for pickem, 1 for wheel. A type that
    // is not in the map gives nullopt, which keeps the overlay empty.
    static const OrderedMap<std::string, int> styles = {{"pickem", 0}, {"wheel", 1}};
    const std::string type = outcomeTypeOf(outcome);
    return styles.contains(type) ? std::optional<int>(*styles.find(type)) : std::nullopt;
}

void addPickemLines(List<std::string>& lines, const ModularChallengeGameOutcome::Entries& entries)
{
    for (const Shared<ModularChallengeGameOutcomeEntry>& entry : entries) {
        lines.push_back("Reveal: " + std::to_string(entry->credits()));
        // The jackpot line refers to the reveal just above it, so an entry gives one line or two.
        if (entry->pickemPick && entry->pickemPick->jackpotAwarded > 0)
            lines.push_back("^^ Jackpot!!");
    }
}

void addWheelLines(List<std::string>& lines, const ModularChallengeGameOutcome::Entries& entries)
{
    for (const Shared<ModularChallengeGameOutcomeEntry>& entry : entries) {
        // An entry without a wheel pick still gets its line, with -1 as the index.
        const int winIndex = entry->wheelPick ? entry->wheelPick->winIndex : -1;
        lines.push_back("Pick index: " + std::to_string(winIndex) + " wins: " + std::to_string(entry->credits()));
        if (entry->wheelPick && !entry->bonusGame().empty()) {
            lines.push_back("^^ Transition to bonus game: " + entry->wheelPick->bonusGame
                + " with data: " + entry->wheelPick->extraData);
        }
    }
}

} // namespace

void ChallengeGameDebugModule::describe(Description<ChallengeGameDebugModule>& type)
{
    // Only the switch is described as a field; the round hooks fill in the rest of the state.
    type.field("showOutcomes", &ChallengeGameDebugModule::showOutcomes);
}

void ChallengeGameDebugModule::executeOnRoundInit(Ref<ModularChallengeGameVariant> roundParent)
{
    parentOutcome = roundParent->outcome;
    const Shared<ModularChallengeGameOutcomeRound> round =
        parentOutcome ? parentOutcome->getRound(roundParent->roundIndex) : nullptr;
    // A missing outcome, round or list ends as an empty list, so picks of an earlier round cannot
    // linger.
    picks = round && round->entries ? *round->entries : ModularChallengeGameOutcome::Entries{};
    leftovers = round && round->reveals ? *round->reveals : ModularChallengeGameOutcome::Entries{};
    ChallengeGameModule::executeOnRoundInit(roundParent);
}

Routine ChallengeGameDebugModule::executeOnRoundStart()
{
    canShowOutcomes = true;
    co_yield RuxoWaitForEndOfFrame();
}

Routine ChallengeGameDebugModule::executeOnRoundEnd(bool isEndOfGame)
{
    canShowOutcomes = false;
    picks.clear();
    leftovers.clear();
    co_return;
}

List<std::string> ChallengeGameDebugModule::overlayLines() const
{
    const std::optional<int> style = parentOutcome ? listStyleOf(*parentOutcome) : std::nullopt;
    // Once all three conditions hold, the headings are added even if both lists are empty, so the
    // result then has at least two lines.
    if (!canShowOutcomes || !showOutcomes || !style)
        return {};
    List<std::string> lines;
    if (*style == 0) {
        lines.push_back("---- Picks ----");
        addPickemLines(lines, picks);
        lines.push_back("---- Leftovers ----");
        addPickemLines(lines, leftovers);
    } else {
        lines.push_back("------- Winning Wheel Pick --------");
        addWheelLines(lines, picks);
        lines.push_back("------- Wheel Leftovers --------");
        addWheelLines(lines, leftovers);
    }
    return lines;
}

void ChallengeGameDebugModule::onGui()
{
    const List<std::string> lines = overlayLines();
    if (lines.empty())
        return;
    const Gui::Column column;
    for (const std::string& line : lines)
        Gui::label(line, {.color = Color::yellow()});
}

} // namespace casino
