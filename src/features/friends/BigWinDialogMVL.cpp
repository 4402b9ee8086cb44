/*
 * Registers the MVL dialog, which runs entirely on BigWinDialog's behaviour.
 */
#include "features/friends/BigWinDialogMVL.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(BigWinDialogMVL, BigWinDialog);

} // namespace casino
