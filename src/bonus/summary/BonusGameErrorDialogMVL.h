#pragma once

#include "bonus/summary/BonusGameErrorDialog.h"

namespace casino {

/// Centres the line of the coin and the credits.
class BonusGameErrorDialogMVL : public BonusGameErrorDialog {
public:
    void init() override;
};

} // namespace casino
