#pragma once

#include "features/levelup/unlock/GameImagePanel.h"

namespace casino {

class SelectGameUnlockDialog;

/// A machine that the player may choose to unlock, with its level and its unlock button.
class SelectGameUnlockPanel : public GameImagePanel {
public:
    static void describe(Description<SelectGameUnlockPanel>& type);

    bool initPage(const Shared<LobbyGame>& shownGame, const Ref<SelectGameUnlockDialog>& owner);
    void unlockButtonClicked();

    Ref<SelectGameUnlockDialog> dialog;
};

} // namespace casino
