#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Tells the player that the day's challenge ended before they finished it. Seen once, it stays seen.
class DailyChallengeOver : public DialogBase {
public:
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/JXT/daily_challenge_over_header.png";
    static constexpr const char* dialogKey = "daily_challenge_over";

    static void describe(Description<DailyChallengeOver>& type);

    static void showDialog();

    void init() override;
    void onFadeInComplete() override;
    void closeClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<RichText> instructionText;

protected:
    void update() override;
};

} // namespace casino
