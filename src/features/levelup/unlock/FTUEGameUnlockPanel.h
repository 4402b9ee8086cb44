#pragma once

#include "features/levelup/unlock/GameImagePanel.h"

namespace casino {

class FTUEGameUnlockDialog;

/// A machine of the first-time choice, which a tap selects or lets go. The machine shown as already open takes no tap.
class FTUEGameUnlockPanel : public GameImagePanel {
public:
    static void describe(Description<FTUEGameUnlockPanel>& type);

    bool initPage(const Shared<LobbyGame>& shownGame, const Ref<FTUEGameUnlockDialog>& owner);
    void selectButtonClicked();
    void setSelectedSprites();
    void setUnlockedSprites();

    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool selected);

    Ref<SceneObject> selectedParent;
    Ref<SceneObject> unlockedParent;
    Ref<FTUEGameUnlockDialog> dialog;
    bool isAlreadyUnlocked = false;

private:
    bool _isSelected = false;
};

} // namespace casino
