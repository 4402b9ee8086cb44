#pragma once

#include "features/quests/RaceToRichesMapDialog.h"

namespace casino {

/// The map of every theme but the vault: its sounds and share page carry the theme's name.
class RaceToRichesThemedMapDialog : public RaceToRichesMapDialog {
public:
    static void describe(Description<RaceToRichesThemedMapDialog>& type) {}

    void init() override;
};

} // namespace casino
