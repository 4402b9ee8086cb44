#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
}

namespace casino {

/// Counts up credits won through a shared post, and adds them when collected.
class CreditRewardDialog : public DialogBase {
public:
    static constexpr float ROLLUP_DURATION = 1.0f;

    static void describe(Description<CreditRewardDialog>& type);
    static void showDialog(int64_t creditsRewarded);

    void init() override;
    void close() override {}
    void onFadeInComplete() override;
    void collectClicked();

    Ref<RichText> creditsMeterLabel;
    int64_t giftedCredits = 0;
};

} // namespace casino
