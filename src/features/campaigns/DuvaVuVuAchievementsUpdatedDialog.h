#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

/// Tells the player, at the end of a tier's celebration in the themed lobby, that new goals are waiting.
class DuvaVuVuAchievementsUpdatedDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "voz_achievements_updated";

    static void describe(Description<DuvaVuVuAchievementsUpdatedDialog>& type);

    static void showDialog();

    void init() override {}
    void close() override {}
    void playOpenSound() override;
    void playCloseSound() override;
    void closeClicked();

protected:
    void update() override;
};

} // namespace casino
