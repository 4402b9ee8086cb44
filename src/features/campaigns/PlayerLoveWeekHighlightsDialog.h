#pragma once

#include "features/campaigns/PlayerLoveWeekDialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// The love week's first day looks back on the player: their favourite machine, the year they joined, two more
/// figures and the friends who helped them most. Its main button shares the highlights' link.
class PlayerLoveWeekHighlightsDialog : public PlayerLoveWeekDialogBase {
public:
    static constexpr const char* DIALOG_KEY_PREFIX = "plw_highlights_dialog_";
    static constexpr const char* INIT_SOUND = "PLWInit";
    static constexpr const char* KINGDOM = "player_love_highlight";

    static void describe(Description<PlayerLoveWeekHighlightsDialog>& type);

    static void showDialog(const std::string& gameName, bool wasAutoPopped);
    static bool shouldShowDialog();

    void init() override;
    void onFadeInComplete() override;
    void collectClicked();
    /// Captures the screen, highlights and all, for the player to look at and upload.
    void screenshotClicked();
    void closeClicked() override;

    Ref<Renderer> gameRenderer;
    Ref<FacebookFriendInfo> playerInfo;
    List<Ref<FacebookFriendInfo>> helpfulFriends;
    Ref<SceneObject> mostHelpfulFriendsLabel;
    Ref<RichText> memberSinceLabel;
    Ref<RichText> highlightTwoNameLabel;
    Ref<RichText> highlightTwoAmountLabel;
    Ref<RichText> highlightThreeNameLabel;
    Ref<RichText> highlightThreeAmountLabel;

protected:
    const char* kingdom() const override { return KINGDOM; }

private:
    void setFacebookMembers();
};

} // namespace casino
