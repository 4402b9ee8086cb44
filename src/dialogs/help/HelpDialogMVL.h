#pragma once

#include "dialogs/help/HelpDialog.h"

namespace casino {

/// The MVL edition's settings screen, which differs only in its template.
class HelpDialogMVL : public HelpDialog {};

} // namespace casino
