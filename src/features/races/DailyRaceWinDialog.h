#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
class TextureWidget;
} // namespace platform

namespace casino {

class FacebookFriendInfo;

/// Tells the player of a won race; collecting it claims the win and pays the prize.
class DailyRaceWinDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "daily_race_win";
    static constexpr const char* BG_IMAGE_PATH = "daily_race/Daily_Race_Winner_BG.png";

    static void describe(Description<DailyRaceWinDialog>& type);

    static void showDialog(Shared<Dict> args);

    void init() override;
    /// However the dialog goes, a won race is claimed and paid once.
    void close() override;

    void collectClicked();
    void closeClicked();
    Routine collectAndClose();

    Ref<SceneObject> closeButton;
    Ref<SceneObject> collectButton;
    Ref<RichText> winAmountLabel;
    Ref<RichText> collectLabel;
    Ref<RichText> titleLabel;
    Ref<TextureWidget> background;
    Ref<FacebookFriendInfo> friendInfo;
    int64_t winAmount = 0;

protected:
    void update() override;

private:
    int64_t score() const;
    void claim();
    void grant();

    bool isCollecting = false;
    bool didClaim = false;
    bool didGrant = false;
    /// The batch that carries the claim, on which the prize is counted once the coin lands.
    int claimBatch = 0;
};

} // namespace casino
