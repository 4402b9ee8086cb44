#pragma once

#include "core/Prelude.h"

namespace casino {

/// The offer for a player who has run out of credits.
class NeedCreditsBRAQDialog {
public:
    // TODO(store): not built yet; these members answer as an inactive feature would.
    static void showDialog() {}
};

} // namespace casino
