/*
 * Queues a dialog with the merge bonus on its label and sends the player's choice back to
 * SocialManager. The argument dictionary carries everything: showDialog puts the answer callback
 * in it, loginClicked adds the answer, and skipClicked leaves it without one. Both buttons count
 * the click and close the dialog, and update treats the back button as a skip.
 */
#include "features/friends/AntisocialDialog.h"

#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/prompts/IntroDialog.h"
#include "lobby/data/GameExperience.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "services/identity/SocialManager.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(AntisocialDialog, DialogBase);

namespace {
constexpr const char* KINGDOM = "auth";
} // namespace

void AntisocialDialog::describe(Description<AntisocialDialog>& type)
{
    type.field("coinsLabel", &AntisocialDialog::coinsLabel)
        .method("loginClicked", &AntisocialDialog::loginClicked)
        .method("skipClicked", &AntisocialDialog::skipClicked);
}

void AntisocialDialog::showDialog(const Shared<Dict>& args)
{
    const AnswerDelegate answer = [](Shared<Dict> answerArgs) {
        if (const Shared<SocialManager> manager = SocialManager::Instance())
            manager->antisocialCallback(answerArgs);
    };
    // A null `args` gets a fresh dictionary; otherwise the callback is merged into the caller's
    // own one.
    Shared<Dict> dialogArgs = args ? args : Dict::create();
    dialogArgs->merge(D::CALLBACK, answer);
    ToDoList::addDialog("antisocial", dialogArgs, false);
}

void AntisocialDialog::init()
{
    Audio::play("minimenuopen0");
    if (coinsLabel)
        coinsLabel->setText(Localize::textUpper(
            "{0}_credit_bonus", CreditsEconomy::convertCredits(SlotsPlayer::instance()->mergeBonus)));
    // Saved as soon as the dialog opens, so it counts as shown whichever button follows.
    Settings::setInt("hasShownLoginDialog", 1);
    Settings::save();
    countDialog(KINGDOM, "view", "view");
}

void AntisocialDialog::loginClicked()
{
    // Merged before the close, so the answer is in place when closing begins.
    dialogArgs->merge(D::ANSWER, std::string("login"));
    countDialog(KINGDOM, "facebook", "click");
    Dialog::close(this);
}

void AntisocialDialog::skipClicked()
{
    countDialog(KINGDOM, "skip", "click");
    Dialog::close(this);
    // With no spins yet, or with the MOTD already shown, skipping starts nothing further.
    if (GameExperience::totalSpinCount >= 1 && !IntroDialog::hasShownMOTD)
        IntroDialog::onFirstStarted();
}

void AntisocialDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &AntisocialDialog::skipClicked});
}

} // namespace casino
