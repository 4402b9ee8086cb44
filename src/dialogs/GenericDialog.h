#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Sprite;
}

namespace casino {

/// The general-purpose message, with up to two options. It answers "1", "2" or, when dismissed, "no".
///
/// It reads D::TITLE, D::MESSAGE, D::OPTION1, D::OPTION2, D::SHOW_CLOSE_BUTTON and D::IS_WAITING. A waiting notice
/// has no buttons, so its caller closes it.
class GenericDialog : public DialogBase {
public:
    static void describe(Description<GenericDialog>& type);
    static void showDialog(const Shared<Dict>& args, bool shouldShowImmediately = false);

    void init() override;

    void clickOption1() { answerAndClose("1"); }
    void clickOption2() { answerAndClose("2"); }
    void clickClose() { answerAndClose("no"); }

    Ref<Sprite> background;
    Ref<RichText> titleLabel;
    Ref<RichText> messageLabel;
    Ref<RichText> option1Label;
    Ref<RichText> option2Label;
    Ref<SceneObject> optionButton1;
    Ref<SceneObject> optionButton2;
    Ref<SceneObject> closeButton;

protected:
    void update() override;

private:
    /// Tells whether the argument was there.
    bool showUpperCased(D key, const Ref<RichText>& label);

    bool shouldShowCloseButton = true;
};

} // namespace casino
