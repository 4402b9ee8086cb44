#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
} // namespace platform

namespace casino {

/// Tells the player that the robust campaign was lost, and tells the server that they have seen it.
class RobustChallengesEnded : public DialogBase {
public:
    static constexpr const char* DIALOG_KEY = "robust_challenges_ended";
    static constexpr const char* BACKGROUND_IMAGE_PATH = "robust_challenges/Robust_Challenges_BG_Purple.png";

    static void describe(Description<RobustChallengesEnded>& type);

    static void showDialog(const Shared<JSON>& data);
    static void processEndedData(const Shared<JSON>& response) { showDialog(response); }

    void init() override;
    void clickClose();

    Ref<Renderer> backgroundRenderer;

protected:
    void update() override;
};

} // namespace casino
