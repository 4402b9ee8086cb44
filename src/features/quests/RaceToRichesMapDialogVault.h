#pragma once

#include "features/quests/RaceToRichesMapDialog.h"

namespace casino {

/// The map of the vault theme, with the vault's own sounds.
class RaceToRichesMapDialogVault : public RaceToRichesMapDialog {
public:
    static void describe(Description<RaceToRichesMapDialogVault>& type) {}

    void init() override;
};

} // namespace casino
