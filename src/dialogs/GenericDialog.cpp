#include "dialogs/GenericDialog.h"

#include "app/native/AndroidUtil.h"
#include "core/scene/CommonTransform.h"
#include "dialogs/ToDoList.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(GenericDialog, DialogBase);

void GenericDialog::describe(Description<GenericDialog>& type)
{
    type.field("background", &GenericDialog::background)
        .field("titleLabel", &GenericDialog::titleLabel)
        .field("messageLabel", &GenericDialog::messageLabel)
        .field("option1Label", &GenericDialog::option1Label)
        .field("option2Label", &GenericDialog::option2Label)
        .field("optionButton1", &GenericDialog::optionButton1)
        .field("optionButton2", &GenericDialog::optionButton2)
        .field("closeButton", &GenericDialog::closeButton)
        .method("clickOption1", &GenericDialog::clickOption1)
        .method("clickOption2", &GenericDialog::clickOption2)
        .method("clickClose", &GenericDialog::clickClose);
}

void GenericDialog::showDialog(const Shared<Dict>& args, bool shouldShowImmediately)
{
    ToDoList::addDialog("generic", args, shouldShowImmediately);
}

void GenericDialog::init()
{
    const bool isWaiting = dialogArgs->valueOr(D::IS_WAITING).valueOr(false);
    // A waiting notice gets no close button even if D::SHOW_CLOSE_BUTTON is true. update() reads
    // the same flag, so the back button cannot dismiss it either.
    shouldShowCloseButton = !isWaiting && dialogArgs->valueOr(D::SHOW_CLOSE_BUTTON).valueOr(true);

    showUpperCased(D::TITLE, titleLabel);
    messageLabel->setText(dialogArgs->valueOr(D::MESSAGE).valueOr(messageLabel->text()));
    showUpperCased(D::OPTION1, option1Label);
    if (!showUpperCased(D::OPTION2, option2Label)) {
        optionButton2->setActive(false);
        // With one button left, its place beside the other gives way to x = 0.
        CommonTransform::setX(optionButton1->transform(), 0);
    }

    // Must follow the message text, whose bounds it adds: a background 300 high with a message 120
    // high becomes 420.
    CommonTransform::setHeight(background->transform(), background->size().y + messageLabel->bounds().size.y);

    closeButton->setActive(shouldShowCloseButton);
    if (isWaiting) {
        optionButton1->setActive(false);
        optionButton2->setActive(false);
    }
    Audio::play("minimenuopen0");
}

bool GenericDialog::showUpperCased(D key, const Ref<RichText>& label)
{
    // A missing key or a value that is no string leaves the label's own text standing.
    const Value text = dialogArgs->valueOr(key);
    if (!text.is<std::string>())
        return false;
    label->setText(Localize::toUpper(text.as<std::string>()));
    return true;
}

void GenericDialog::update()
{
    if (shouldShowCloseButton)
        AndroidUtil::checkBackButton(GenericDelegate{this, &GenericDialog::clickClose});
}

} // namespace casino
