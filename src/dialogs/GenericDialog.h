#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// The general-purpose message dialog.
class GenericDialog {
public:
    // TODO(dialogs): queue the dialog. Until then these members answer as an inactive feature would.
    static void showDialog(const Shared<Dict>& args, bool shouldShowImmediately = false) {}
};

} // namespace casino
