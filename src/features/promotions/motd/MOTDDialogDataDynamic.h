#pragma once

#include "core/Prelude.h"
#include "features/promotions/MOTDDialogData.h"

namespace casino {

/// The message whose texts and limits come from an experiment. It counts its own views.
class MOTDDialogDataDynamic : public MOTDDialogData {
public:
    static Shared<MOTDDialogDataDynamic> create();

    static Shared<MOTDDialogDataDynamic> instance() { return current; }

    static void resetStaticClassData();
    bool isOnCooldown() const;

    bool shouldShow() const override { return !hasShown && !isOnCooldown() && !isOverViewLimit(); }

    std::string noShowReason() const override;
    void show() override;

    static inline bool hasShown = false;

private:
    static int viewCount();

    bool isOverViewLimit() const { return maxViews != NO_LIMIT && viewCount() > maxViews; }

    static constexpr int NO_LIMIT = -1;
    static inline Shared<MOTDDialogDataDynamic> current;
};

} // namespace casino
