#include "bonus/picking/configurable/GenericPickemGame.h"

#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "platform/templates/Description.h"

namespace casino {

namespace {

// The registry names a class by its spelling, and a macro argument cannot hold the comma of two template arguments.
using PickemOutcomeGameBase = PickingGame<PickemOutcome, GenericPickemGameCore>;
using WheelOutcomeGameBase = PickingGame<WheelOutcome, GenericPickemGameCore>;
using RoundsOutcomeGameBase = PickingGame<NewBaseBonusGameOutcome, GenericPickemGameCore>;
using AnyOutcomeGameBase = PickingGame<BaseBonusGameOutcome, GenericPickemGameCore>;

} // namespace

REGISTER_COMPONENT(PickemOutcomeGameBase, GenericPickemGameCore);
REGISTER_COMPONENT(WheelOutcomeGameBase, GenericPickemGameCore);
REGISTER_COMPONENT(RoundsOutcomeGameBase, GenericPickemGameCore);
REGISTER_COMPONENT(AnyOutcomeGameBase, GenericPickemGameCore);
REGISTER_COMPONENT(GenericPickemGame<PickemOutcome>, PickemOutcomeGameBase);
REGISTER_COMPONENT(GenericPickemGame<WheelOutcome>, WheelOutcomeGameBase);
REGISTER_COMPONENT(GenericPickemGame<NewBaseBonusGameOutcome>, RoundsOutcomeGameBase);
REGISTER_COMPONENT(GenericPickemGame<BaseBonusGameOutcome>, AnyOutcomeGameBase);
REGISTER_COMPONENT(GenericPickemOutcomePickemGame, GenericPickemGame<PickemOutcome>);
REGISTER_COMPONENT(GenericWheelOutcomePickemGame, GenericPickemGame<WheelOutcome>);
REGISTER_COMPONENT(GenericNewBaseBonusGameOutcomePickemGame, GenericPickemGame<NewBaseBonusGameOutcome>);
REGISTER_COMPONENT(GenericPickemGameGO, GenericPickemGame<BaseBonusGameOutcome>);

} // namespace casino
