/*
 * Registers the dialog under its own component type, inheriting all behaviour unchanged.
 */
#include "bonus/summary/BonusGameErrorDialogJXT.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(BonusGameErrorDialogJXT, BonusGameErrorDialog);

} // namespace casino
