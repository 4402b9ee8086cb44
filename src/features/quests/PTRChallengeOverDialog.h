#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Tells that the path to riches has ended, and lets a player who finished a challenge spin the final wheel.
class PTRChallengeOverDialog : public DialogBase {
public:
    static void describe(Description<PTRChallengeOverDialog>& type);

    static constexpr const char* DIALOG_TYPE = "ptr_challenge_over";

    static void showDialog();
    void init() override;
    void close() override;
    void onClickClose();

    bool isSpinAvailable = false;
    std::string eventStatus;

private:
    Ref<RichText> buttonText;
    Ref<SceneObject> spinEarnedObject;
    Ref<SceneObject> spinNotEarnedObejct;
    Ref<Renderer> themeLogo;
    std::string summarySound = "PTRSummary";
};

} // namespace casino
