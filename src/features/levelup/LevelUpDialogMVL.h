#pragma once

#include "features/levelup/LevelUpDialog.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The MVL edition's level-up, which flies a coin into the player's wallet.
class LevelUpDialogMVL : public LevelUpDialog {
public:
    static void describe(Description<LevelUpDialogMVL>& type);

    void init() override;
    void collectClicked() override;

private:
    Routine closeAfterCollect();
    void showWallet(int64_t amount);

    Ref<SceneObject> levelStar;
    Ref<Transform> coinIconLarge;
    Ref<Transform> coinIconSmall;
    Ref<SceneObject> creditsMeterParent;
    Ref<SceneObject> buttonsParent;
    Ref<RichText> walletLabel;
};

} // namespace casino
