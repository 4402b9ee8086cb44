#pragma once

#include "features/dailybonus/CollectBonusDialog.h"

namespace casino {

class CollectBonusVersion;

/// The standard collect-bonus dialog, which has a second layout for the super streak.
class CollectBonusDialogDefault : public CollectBonusDialog {
public:
    static void describe(Description<CollectBonusDialogDefault>& type);

    void init() override;

private:
    friend class CollectBonusVersion;

    Ref<CollectBonusVersion> versionData;
};

} // namespace casino
