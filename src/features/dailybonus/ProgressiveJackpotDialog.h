#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
class TextInput;
} // namespace platform

namespace casino {

class FacebookFriendInfo;
class JSON;
class LobbyGame;
class ProgressiveJackpot;
class SkippableWait;

/// Celebrates a progressive jackpot that the player has won, pays it, and offers to share it.
class ProgressiveJackpotDialog : public DialogBase {
public:
    static void describe(Description<ProgressiveJackpotDialog>& type);

    static constexpr const char* DIALOG_TYPE = "progressive_jackpot_win";

    /// Queues the dialog for the event "progressive_jackpot_won".
    static void showDialog(const Shared<JSON>& json);

    void init() override {}
    /// A dialog that leaves before its celebration has paid still pays, since the server has booked the win.
    void close() override { pay(); }
    void onFadeInComplete() override;

    void shareClicked();
    void closeClicked();

protected:
    /// The steps that both editions take in init(). False when there is no game to show.
    bool readArguments();
    /// The index of the won jackpot among its multi-progressive game's three, or -1 after logging.
    int wonMultiProgressiveIndex() const;
    void resetPool() const;
    bool isVip() const;

    void update() override;
    Routine getThisPartyStarted();
    void postAndClose();
    void pay();
    static void popIn(const Ref<SceneObject>& object, float startScale, float delay);

    Ref<SceneObject> celebrationParent;
    Ref<SceneObject> shareParent;
    Ref<TextInput> messageInput;
    Ref<FacebookFriendInfo> friendInfo;
    Ref<Renderer> gameTexture;
    Ref<SceneObject> poolAmountSizer;
    Ref<RichText> poolAmountLabel;
    Ref<SceneObject> coinsplosion;
    Ref<SceneObject> sparkles;
    Ref<SceneObject> headerLabelSizer;
    Ref<SceneObject> subheaderLabelSizer;
    Ref<RichText> subheaderLabel;
    Ref<SceneObject> shareVipHeaderParent;
    Ref<SceneObject> shareGiantHeaderParent;
    Ref<SceneObject> shareHeaderParent;
    Shared<LobbyGame> game;
    int64_t credits = 0;

    Shared<ProgressiveJackpot> jackpot;
    Shared<SkippableWait> skippable;
    bool hasPaid = false;
};

} // namespace casino
