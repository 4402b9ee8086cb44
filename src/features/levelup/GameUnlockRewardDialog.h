#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class LobbyOption;

/// A machine unlocked through a shared post: names it, shows it, and opens it for good when collected.
class GameUnlockRewardDialog : public DialogBase {
public:
    static void describe(Description<GameUnlockRewardDialog>& type);
    static void showDialog(const Shared<LobbyOption>& option);

    void init() override;
    void close() override {}
    void onFadeInComplete() override;
    void collectClicked();

    Ref<Renderer> gameRenderer;
    Ref<RichText> rewardLabel;
    bool shouldClose = false;
    std::string gameKey;
};

} // namespace casino
