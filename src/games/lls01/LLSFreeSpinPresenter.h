#pragma once

#include "bonus/BonusGamePresenter.h"

namespace casino {

/// The presenter of the harbour machines' free spins, which start as any other bonus does.
class LLSFreeSpinPresenter : public BonusGamePresenter {
public:
    void init() override;
};

} // namespace casino
