/*
 * Builds a scrolling list of ages, keeps track of the one selected and decides on OK whether the
 * player may go on. A tap, or a scroll that comes to rest, ends in clickAge, while a drag clears
 * the selection again. ageSelection and the OK button change together, so OK can be pressed only
 * while an age is selected. An age of 21 or more closes the gate and starts the intro; a lower one
 * brings up AgeYoungDialog, whose answer returns through sorryCallback and either frees the list
 * for a new pick or leads to quitting.
 */
#include "dialogs/age/AgeGateDialog.h"

#include "core/collections/Dict.h"
#include "core/data/CustomPlayerData.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/age/AgeBox.h"
#include "dialogs/age/AgeYoungDialog.h"
#include "dialogs/prompts/IntroDialog.h"
#include "media/text/Localize.h"
#include "platform/engine/Engine.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "platform/widgets/buttons/PointerListener.h"
#include "platform/widgets/controls/ScrollDragArea.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/layout/Grid.h"
#include "sdk/analytics/StatsManager.h"
#include "services/notifications/NotificationManager.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(AgeGateDialog, DialogBase);

namespace {

constexpr int startingAge = 18;
constexpr int requiredAge = 21;

// Set in onCreate and cleared in close. The static functions reach the gate through it, so they
// must allow for null.
Ref<AgeGateDialog> openGate;

} // namespace

void AgeGateDialog::describe(Description<AgeGateDialog>& type)
{
    type.method("clickAge", &AgeGateDialog::clickAge)
        .method("clickOk", &AgeGateDialog::clickOk)
        .field("ageWindowFrame", &AgeGateDialog::ageWindowFrame)
        .field("ageWindowPane", &AgeGateDialog::ageWindowPane)
        .field("ageGrid", &AgeGateDialog::ageGrid)
        .field("ageTemplate", &AgeGateDialog::ageTemplate)
        .field("okButton", &AgeGateDialog::okButton);
}

Ref<AgeGateDialog> AgeGateDialog::instance()
{
    return openGate;
}

void AgeGateDialog::showDialog()
{
    ToDoList::addDialog("age_gate");
}

void AgeGateDialog::init()
{
    PointerListener::of(ageWindowFrame->sceneObject())->onDrag.add({this, &AgeGateDialog::onDrag});
    ageWindowPane->onDragFinished.add({this, &AgeGateDialog::OnScrollingFinished});

    // A blank spacer pads each end of the 68 ages from 13 to 80.
    addBox(0);
    for (int age = MIN_AGE; age <= MAX_AGE; ++age) {
        const Ref<AgeBox> box = addBox(age);
        // Boxes are made from a template at run time, so each is told here to send its click to
        // this dialog.
        box->component<ClickMessage>()->target = sceneObject();
        // A drag that starts on a box must clear the selection just as one that starts on the
        // frame does.
        PointerListener::of(box->sceneObject())->onDrag.add({this, &AgeGateDialog::onDrag});
        if (age == startingAge)
            ageBox18 = box;
    }
    addBox(0);

    okButton->setClickable(false);
    countDialog("age_gate", "view");
}

void AgeGateDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // This only scrolls to 18 as a starting point; it does not go through clickAge, so it selects
    // nothing itself.
    ageBox18->center();
}

void AgeGateDialog::close()
{
    openGate = nullptr;
}

void AgeGateDialog::clickAge(Ref<SceneObject> ageObject)
{
    // The old box is cleared before the new one is marked, so tapping the selected box again
    // leaves it selected.
    if (ageSelection)
        ageSelection->select(false);
    ageSelection = ageObject->component<AgeBox>();
    if (ageSelection)
        ageSelection->select(true);
    okButton->setClickable(ageSelection != nullptr);
}

void AgeGateDialog::clickOk()
{
    // A second press while the question is on its way would ask it once more for each press.
    if (!ageSelection || ToDoList::isDialogQueued(AgeYoungDialog::DIALOG_TYPE))
        return;

    const int age = ageSelection->age();
    countDialog("age_gate", "click", std::to_string(age));
    StatsManager::Instance()->LogMileStone("android_age_entry", age);
    countDialog("age_gate", "click", "okay");

    // 21 itself passes, while 20 leads to the question and leaves the gate open beneath it.
    if (age >= requiredAge) {
        Dialog::close(this);
        CustomPlayerData::setValue(CustomPlayerData::SHOW_AGE_GATE, 0);
        IntroDialog::onFirstStarted();
    } else {
        AgeYoungDialog::showDialog(&AgeGateDialog::sorryCallback);
        countDialog("age_gate_under21", "view");
    }
}

void AgeGateDialog::unselectAge()
{
    // The answer to the question can arrive when no gate is open, and a drag can come when nothing
    // is selected; both end here.
    if (!openGate || !openGate->ageSelection || !openGate->okButton)
        return;
    openGate->ageSelection->select(false);
    openGate->ageSelection = nullptr;
    openGate->okButton->setClickable(false);
}

void AgeGateDialog::onCreate()
{
    openGate = this;
}

Ref<AgeBox> AgeGateDialog::addBox(int age)
{
    const Ref<AgeBox> box = Widgets::addChild(ageGrid->sceneObject(), ageTemplate)->component<AgeBox>();
    box->init(age);
    return box;
}

void AgeGateDialog::onDrag(Ref<SceneObject> go, Vec2 delta)
{
    unselectAge();
}

void AgeGateDialog::OnScrollingFinished()
{
    // A selection that is still there wins over the position of the list.
    if (ageSelection)
        return;

    const float line = ageWindowFrame->transform()->position().y;
    const auto distanceOf = [line](const Ref<AgeBox>& box) { return std::abs(box->transform()->position().y - line); };
    // Starting from 18 means there is always a result. With the line at 0, 18 at 90 and 25 at -10,
    // the distances are 90 and 10, so 25 is taken; on a tie the earlier candidate stays.
    Ref<AgeBox> nearest = ageBox18;
    for (const Ref<AgeBox>& box : ageGrid->componentsInChildren<AgeBox>()) {
        // Spacers hold age 0 and are passed over, so at the ends of the list the nearest real age
        // is chosen.
        if (box->age() != 0 && distanceOf(box) < distanceOf(nearest))
            nearest = box;
    }
    clickAge(nearest->sceneObject());
}

void AgeGateDialog::sorryCallback(Shared<Dict> answerArgs)
{
    const std::string answer = answerArgs->getWithDefault(D::ANSWER, "");
    if (answer == "overAge") {
        // The gate is still open, so the player has to pick an age again before OK works.
        unselectAge();
        countDialog("age_gate_under21", "click", "over_21");
    } else if (answer == "underAge") {
        countDialog("age_gate_under21", "click", "under_21");
        // The message has no close button and offers quitting as its one option, which runs
        // failCallback.
        GenericDialog::showDialog(Dict::create(D::TITLE, Localize::textUpper("age_sorry_title"), D::MESSAGE,
            Localize::text("age_sorry_message"), D::SHOW_CLOSE_BUTTON, false, D::OPTION1, Localize::textUpper("quit"),
            D::CALLBACK, AnswerDelegate(&AgeGateDialog::failCallback), D::STACK, true));
        countDialog("age_gate_block", "view");
    }
}

void AgeGateDialog::failCallback(Shared<Dict> answerArgs)
{
    countDialog("age_gate_block", "click", "quit");
    NotificationManager::Instance()->pauseHandler(true);
    Engine::current().requestQuit();
}

} // namespace casino
