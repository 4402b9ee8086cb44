#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class Dict;

/// Offers to challenge friends with the score of a bonus. It answers "yes" or "no".
class SendChallengeDialog : public DialogBase {
public:
    static void describe(Description<SendChallengeDialog>& type);

    static void showDialog(const Shared<Dict>& args);
    void init() override;
    void challengeClicked() { answerAndClose("yes"); }
    void closeClicked() { answerAndClose("no"); }

    Ref<RichText> scoreLabel;
    Ref<RichText> nameLabel;
    Ref<RichText> prizeLabel;
    Ref<Renderer> playerPicRenderer;
};

} // namespace casino
