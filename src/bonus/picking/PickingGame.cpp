/*
 * Registers the picking game template once for each kind of outcome, and the two named classes
 * built on it.
 */
#include "bonus/picking/PickingGame.h"

#include "bonus/outcomes/CrosswordOutcome.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/picking/PickingGameUsingPickemOutcome.h"
#include "bonus/picking/PickingGameUsingWheelOutcome.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(PickingGame<CrosswordOutcome>, PickingGameBase);
REGISTER_COMPONENT(PickingGame<NewBaseBonusGameOutcome>, PickingGameBase);
REGISTER_COMPONENT(PickingGame<PickemOutcome>, PickingGameBase);
REGISTER_COMPONENT(PickingGame<WheelOutcome>, PickingGameBase);
// The parent given here is the template instance registered above, so the chain to PickingGameBase
// runs through it.
REGISTER_COMPONENT(PickingGameUsingPickemOutcome, PickingGame<PickemOutcome>);
REGISTER_COMPONENT(PickingGameUsingWheelOutcome, PickingGame<WheelOutcome>);

} // namespace casino
