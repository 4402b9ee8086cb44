/*
 * Walks through the dialog that asks a VIP player for a name and phone number, from the checks on
 * typed text to the reward that a successful answer brings. The form's checks colour the frames
 * and decide whether it can be sent, the server's answer comes back through static success and
 * failure calls, and success opens a second dialog that pays on collecting. The invitation depends
 * on the login data, so the tests switch it on before the game starts and then open the form.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "platform/widgets/controls/TextInput.h"
#include "store/vip/VIPPhoneCollectDialog.h"
#include "store/vip/VIPPhoneCollectRewardDialog.h"
#include "tests/support/DialogSamples.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The invitation switched on, with a reward of 250,000 credits as the stand-in's settings pay.
class VIPPhoneCollectTest : public GameTest {
public:
    // The override must come before the start, which reads the login answer. The method returns
    // nothing because ASSERT_TRUE can stand only in a void function.
    void start()
    {
        server.overrideTables(DataNode::parse(
            R"({"login": {"irka": {"vip_phone_number": {"enabled": "true", "coin_reward_amount": 250000}}}})"));
        startToLobby();
        closeDialogs();
        ASSERT_TRUE(VIPPhoneCollectDialog::isActive());
    }

    // Expects the invitation to be active already. The dialog opens on its introduction, so the
    // sign-up button is tapped and the form given half a second before it is handed back.
    Ref<VIPPhoneCollectDialog> openForm()
    {
        VIPPhoneCollectDialog::showDialog("");
        waitForDialog(VIPPhoneCollectDialog::TYPE_KEY);
        tap("Sizer/Intro/SignUp");
        seconds(0.5);
        return Dialog::instance()->currentDialog.as<VIPPhoneCollectDialog>();
    }

    void enter(const std::string& field, const std::string& text)
    {
        // Return leaves the field, which the form's guard waits for before another field can be tapped.
        tap(field);
        typeText(text + "\n");
        frames(2);
    }

    // Filters what the server has received down to one type, in the order of arrival, so a test
    // can check both the content of an action and how often it was sent.
    List<DataNode> actionsOfType(const std::string& type) const
    {
        List<DataNode> found;
        for (const DataNode& action : server.received("action")) {
            if (action["type"].asString() == type)
                found.push_back(action);
        }
        return found;
    }

    // A frame shows the result of its field's check through its sprite, so the sprite's name is
    // compared and not a colour.
    static bool isGreen(const Ref<Sprite>& frame)
    {
        return frame->spriteName() == VIPPhoneCollectDialog::CORRECT_SPRITE_NAME;
    }
};

TEST_F(VIPPhoneCollectTest, NamesAndNumbersAreCheckedAsTheyAreTyped)
{
    start();
    const Ref<VIPPhoneCollectDialog> form = openForm();
    struct Name {
        const char* text;
        bool isValid;
        const char* messageKey;
    };
    // A name needs at least two letters and a capital at the start, and a capital further on is
    // allowed, as in McDonald. A digit, a space, a hyphen or a letter such as ë makes it invalid.
    for (const Name& name : {Name{"Al", true, ""}, Name{"McDonald", true, ""},
             Name{"A", false, "vip_error_msg_phone_not_valid_name"}, Name{"al", false, "vip_error_msg_name"},
             Name{"Al2", false, "vip_error_msg_name"}, Name{"Ann Lee", false, "vip_error_msg_name"},
             Name{"Jean-Luc", false, "vip_error_msg_name"}, Name{"Zoë", false, "vip_error_msg_name"}}) {
        form->firstName->setText(name.text);
        EXPECT_EQ(form->checkFirstName(), name.isValid) << name.text;
        EXPECT_EQ(isGreen(form->firstNameFrame), name.isValid) << name.text;
    }

    struct Number {
        const char* text;
        bool isValid;
        const char* shown;
    };
    // Punctuation is dropped first, so (415) 555-2671 counts as ten digits and is shown as
    // 415-555-2671. Ten digits take their dashes even when the number is refused, as with the area
    // codes 199 and 222 or the middle parts 199 and 411. Nine or eleven digits are refused and
    // stay without dashes.
    for (const Number& number :
        {Number{"(415) 555-2671", true, "415-555-2671"}, Number{"199 555 2671", false, "199-555-2671"},
            Number{"415 199 2671", false, "415-199-2671"}, Number{"222 555 2671", false, "222-555-2671"},
            Number{"415 411 2671", false, "415-411-2671"}, Number{"5555555555", false, "555-555-5555"},
            Number{"415555267", false, "415555267"}, Number{"41555526710", false, "41555526710"}}) {
        form->phoneNumber->setText(number.text);
        EXPECT_EQ(form->checkValidatePhoneNumber(), number.isValid) << number.text;
        EXPECT_EQ(form->phoneNumber->text(), number.shown) << number.text;
    }
    // Seven refused numbers came after the first one, and the stored number is still the one that
    // passed, as plain digits.
    EXPECT_EQ(form->vipNumber, "4155552671");

    // Typed one digit at a time, the number takes its dashes as it grows.
    List<std::string> shown;
    std::string typed;
    for (const char digit : std::string("4155552")) {
        // Each step gets the text already formatted plus one digit, as a real field would. "415"
        // stays without a dash until the 5 makes it "415-5", and the second dash comes with the
        // seventh digit.
        typed = VIPPhoneCollectDialog::formatAsTyped(typed + digit);
        shown.push_back(typed);
    }
    EXPECT_EQ(shown, (List<std::string>{"4", "41", "415", "415-5", "415-55", "415-555", "415-555-2"}));
}

TEST_F(VIPPhoneCollectTest, AFilledFormIsSentAndTheRewardIsPaidOnce)
{
    start();
    const Ref<VIPPhoneCollectDialog> form = openForm();
    seconds(1);
    screenshot("vip/phone_form_empty.png");
    // The lower-case start makes this name invalid, so the message shows and the button stays
    // locked.
    enter("Sizer/Form/First/Field", "ann");
    EXPECT_FALSE(isGreen(form->firstNameFrame));
    EXPECT_TRUE(form->inputFieldMessage->sceneObject()->isActiveSelf());
    EXPECT_FALSE(form->validationUIImageButton->isClickable());
    screenshot("vip/phone_form_error.png");
    // Typing does not clear a field, so the refused name is removed before the right one is
    // entered.
    form->firstName->setText("");
    enter("Sizer/Form/First/Field", "Ann");
    enter("Sizer/Form/Last/Field", "Lee");
    enter("Sizer/Form/Phone/Field", "4155552671");
    EXPECT_EQ(form->phoneNumber->text(), "415-555-2671");
    EXPECT_TRUE(form->validationUIImageButton->isClickable());
    EXPECT_FALSE(form->inputFieldMessage->sceneObject()->isActiveSelf());
    // Done only brings up the sign-up panel. The number is sent by the submit button on it.
    tap("Sizer/Form/Done");
    EXPECT_TRUE(form->signupPanel->isActiveSelf());
    screenshot("vip/phone_form_done.png");
    tap("Sizer/Form/Submit/Button");

    waitForDialog(VIPPhoneCollectRewardDialog::TYPE_KEY);
    const List<DataNode> sent = actionsOfType("update_vip_data");
    ASSERT_EQ(sent.count(), 1);
    // The field shows dashes, but the server gets the bare digits.
    EXPECT_EQ(sent[0]["phone_num"].asString(), "4155552671");
    EXPECT_EQ(sent[0]["first_name"].asString(), "Ann");
    EXPECT_EQ(sent[0]["send_sms"].asString(), "0");
    EXPECT_EQ(textOf("Sizer/Amount"), "250,000");
    screenshot("vip/phone_reward.png");

    // Taken after the reward dialog has opened, so the difference below is what collecting pays.
    const int64_t before = SlotsPlayer::instance()->credits->amount;
    tap("Sizer/Collect");
    // Escape comes straight after the tap as a second way out of the dialog. The reward must still
    // be asked for once and paid once.
    pressKey(KeyCode::Escape);
    seconds(3);
    EXPECT_FALSE(Dialog::isShowing());
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, before + 250000);
    EXPECT_EQ(server.credits(), SlotsPlayer::instance()->credits->amount);
    EXPECT_EQ(actionsOfType("accept_reward_for_vip_phone_num").count(), 1);

    // The account is stamped, so that the invitation is not made again.
    restart();
    closeDialogs();
    // Read from the login answer that the restart fetched, so the stamp is known to have reached
    // the account.
    const Shared<JSON> stamps = Data::login->getJSON("player")->getJSON("my_timestamps");
    ASSERT_TRUE(stamps);
    EXPECT_TRUE(stamps->hasKey(VIPPhoneCollectDialog::VIP_PHONE_REWARD));
}

TEST_F(VIPPhoneCollectTest, ARefusalMarksTheNumberAndOneWithoutItsFormIsOnlyLogged)
{
    start();
    const Ref<VIPPhoneCollectDialog> form = openForm();
    // The failure is handed to the static handler directly, while the form is open. The server's
    // own words then appear in the message, the number's frame turns to the wrong sprite and the
    // sign-up panel goes away.
    VIPPhoneCollectDialog::executeUpdateFail(JSON::parse(R"({"error_msg": "Try another number."})"));
    EXPECT_EQ(form->inputFieldMessage->text(), "<color=red>* Try another number.</color>");
    EXPECT_EQ(form->phoneNumberFrame->spriteName(), VIPPhoneCollectDialog::WRONG_SPRITE_NAME);
    EXPECT_FALSE(form->signupPanel->isActiveSelf());
    closeDialogs();
    seconds(1);

    // With the form closed there is nothing left to mark, so the late refusal ends in a logged
    // error, which has to be allowed beforehand.
    allowError("the server refused the phone number after its dialog had closed");
    VIPPhoneCollectDialog::executeUpdateFail(JSON::parse(R"({"error_msg": "late"})"));
    // A success that comes after the form has gone still brings the reward.
    VIPPhoneCollectDialog::executeUpdateSuccess(JSON::parse(R"({"coin_amt": 1000, "event": ""})"));
    waitForDialog(VIPPhoneCollectRewardDialog::TYPE_KEY);
}

} // namespace

// Through the dialogs' own ways in, which fetch their art.
REGISTER_DIALOG_SAMPLE("vip_phone_collect_dialog", [](GameTest&) { VIPPhoneCollectDialog::showDialog(""); });
// The reward dialog is fed the kind of answer that a successful update brings, so its sample needs
// no form and no server reply.
REGISTER_DIALOG_SAMPLE("vip_phone_collect_reward_dialog",
    [](GameTest&) { VIPPhoneCollectRewardDialog::showDialog(JSON::parse(R"({"coin_amt": 250000, "event": ""})")); });

} // namespace casino
