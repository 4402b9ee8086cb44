#pragma once

#include "bonus/BonusGamePresenter.h"

namespace casino {

/// Ends its bonus with a line of speech.
class ZiraRir03BonusGamePresenter : public BonusGamePresenter {
public:
    static constexpr const char* SUMMARY_VO = "KTChangeGoodSometimesBackToBasics";

    void gameEnded() override;
};

} // namespace casino
