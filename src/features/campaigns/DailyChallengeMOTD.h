#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class UIMeterWidget;

/// Announces the day's challenge: its machine, its task, its reward and the time left, with fresh progress.
class DailyChallengeMOTD : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "daily_challenge_motd";
    static constexpr const char* GAME_ICON_PATH = "loading_screen/jxt_game_icons/{0}.jpg";

    static void describe(Description<DailyChallengeMOTD>& type);

    /// Opens once the server has told the progress.
    static void showDialog(const std::string& motdKey);
    static void showDialogHelper(std::string motdKey);

    void init() override;
    void onFadeInComplete() override;
    virtual void beginChallengeClicked();
    virtual void updateTimer() {}
    virtual void clickClose();

    Ref<RichText> bodyMessageLabel;
    Ref<Renderer> gameIconRenderer;

protected:
    void update() override;
    virtual void initEdition() = 0;
    void count(const std::string& family, const std::string& genus) const;
};

/// The MVL edition's message, with a play button that reads "ok" inside a game.
class DailyChallengeMOTDMVL : public DailyChallengeMOTD {
public:
    static constexpr const char* BACKGROUND_IMAGE_PATH = "daily_challenge/Daily_Challenge_MOTD_BG.jpg";

    static void describe(Description<DailyChallengeMOTDMVL>& type);

    void updateTimer() override;

    Ref<RichText> timerLabel;
    Ref<RichText> buttonLabel;
    Ref<Renderer> backgroundRenderer;

protected:
    void initEdition() override;
};

/// The JXT edition's message, with the server's text, the reward and a progress meter.
class DailyChallengeMOTDJXT : public DailyChallengeMOTD {
public:
    static void describe(Description<DailyChallengeMOTDJXT>& type);

    void onFadeInComplete() override;
    void updateTimer() override;

    Ref<RichText> timerLabel;
    Ref<RichText> rewardLabel;
    Ref<RichText> footerLabel;
    Ref<UIMeterWidget> challengeProgressMeter;
    Ref<RichText> challengeProgressLabel;
    bool shouldClose = false;

protected:
    void initEdition() override;
};

} // namespace casino
