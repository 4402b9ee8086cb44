#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class InboxItem;
class LobbyOption;

/// Free spins in a machine, won through a shared post; collecting queues the spins for the lobby to start.
class FreeSpinRewardDialog : public DialogBase {
public:
    static void describe(Description<FreeSpinRewardDialog>& type);
    static void showDialog(const Shared<InboxItem>& item, const Shared<LobbyOption>& option);

    void init() override;
    void close() override {}
    void onFadeInComplete() override;
    void collectClicked();

    Ref<RichText> rewardLabel;
    Ref<Renderer> gameRenderer;
    Shared<LobbyOption> lobbyOption;
    Shared<InboxItem> item;
    bool shouldClose = false;
};

} // namespace casino
