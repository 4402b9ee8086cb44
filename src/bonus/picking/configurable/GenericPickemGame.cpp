/*
 * Registers the configurable pick'em games, one for each kind of starting outcome, so that they
 * can be created by name. The template bases come first, then the games built on them, then the
 * named classes without template arguments.
 */
#include "bonus/picking/configurable/GenericPickemGame.h"

#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "platform/templates/Description.h"

namespace casino {

namespace {

using PickemOutcomeGameBase = PickingGame<PickemOutcome, GenericPickemGameCore>;
using WheelOutcomeGameBase = PickingGame<WheelOutcome, GenericPickemGameCore>;
using RoundsOutcomeGameBase = PickingGame<NewBaseBonusGameOutcome, GenericPickemGameCore>;
using AnyOutcomeGameBase = PickingGame<BaseBonusGameOutcome, GenericPickemGameCore>;

// The macro would split the comma between the two template arguments.
[[maybe_unused]] const bool pickemOutcomeGameBase =
    platform::registerComponent<PickemOutcomeGameBase, GenericPickemGameCore>(
        "PickingGame<PickemOutcome, GenericPickemGameCore>");
[[maybe_unused]] const bool wheelOutcomeGameBase =
    platform::registerComponent<WheelOutcomeGameBase, GenericPickemGameCore>(
        "PickingGame<WheelOutcome, GenericPickemGameCore>");
[[maybe_unused]] const bool roundsOutcomeGameBase =
    platform::registerComponent<RoundsOutcomeGameBase, GenericPickemGameCore>(
        "PickingGame<NewBaseBonusGameOutcome, GenericPickemGameCore>");
// The variable exists only for its initializer, which makes the registration at startup; nothing
// reads the bool.
[[maybe_unused]] const bool anyOutcomeGameBase = platform::registerComponent<AnyOutcomeGameBase, GenericPickemGameCore>(
    "PickingGame<BaseBonusGameOutcome, GenericPickemGameCore>");

} // namespace

// The alias stands in for the base because its full name has a comma that the macro would take as
// an argument separator.
REGISTER_COMPONENT(GenericPickemGame<PickemOutcome>, PickemOutcomeGameBase);
REGISTER_COMPONENT(GenericPickemGame<WheelOutcome>, WheelOutcomeGameBase);
REGISTER_COMPONENT(GenericPickemGame<NewBaseBonusGameOutcome>, RoundsOutcomeGameBase);
REGISTER_COMPONENT(GenericPickemGame<BaseBonusGameOutcome>, AnyOutcomeGameBase);
REGISTER_COMPONENT(GenericPickemOutcomePickemGame, GenericPickemGame<PickemOutcome>);
REGISTER_COMPONENT(GenericWheelOutcomePickemGame, GenericPickemGame<WheelOutcome>);
REGISTER_COMPONENT(GenericNewBaseBonusGameOutcomePickemGame, GenericPickemGame<NewBaseBonusGameOutcome>);
// Round components are handed the game as this type in initPickingRounds(), so a game with round
// components has to be this variant.
REGISTER_COMPONENT(GenericPickemGameGO, GenericPickemGame<BaseBonusGameOutcome>);

} // namespace casino
