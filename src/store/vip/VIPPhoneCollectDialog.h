/*
 * Declares the form that collects a VIP's name and phone number for credits, along with its
 * patterns, sprite names and tracking names. Widgets and handlers are public so that describe can
 * bind them by name to the template. The vip fields hold the checked data between validation and
 * sending, while the static members outlive a single dialog and let server answers reach the one
 * last made.
 */
#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/StaticHeld.h"

namespace platform {
class ImageButton;
class Renderer;
class RichText;
class Sprite;
class TextInput;
} // namespace platform

namespace casino {

class JSON;

/// Asks a VIP for their name and phone number, checked as they are typed, in exchange for credits.
class VIPPhoneCollectDialog : public DialogBase {
public:
    static void describe(Description<VIPPhoneCollectDialog>& type);

    static constexpr const char* TYPE_KEY = "vip_phone_collect_dialog";
    static constexpr const char* BACKGROUND_PATH = "vip_phone_collect/Vip_Phone_Collect_BG.png";
    static constexpr const char* VIP_PHONE_REWARD = "reward_for_vip_phone_num";
    static constexpr const char* VIP_PHONE_ERROR = "update_vip_data_failed";
    // Anchored at both ends: a capital letter, then only unaccented letters, with no spaces,
    // hyphens or apostrophes.
    static constexpr const char* REG_PATTERN_FOR_NAME = "^[A-Z][a-zA-Z]*$";
    // This and the next two patterns have no anchors, so they prove that a run of digits is
    // present, not that the text is exactly that long.
    static constexpr const char* REG_PATTERN_FOR_PHONENUMBER = "([0-9]{10})";
    static constexpr const char* REG_PATTERN_FOR_PREFIXCODE = "([0-9]{3})";
    static constexpr const char* REG_PATTERN_FOR_LASTCODE = "([0-9]{4})";
    // Matches what is to be removed, not what is to be kept.
    static constexpr const char* REG_PATTERN_FOR_NUMBER = "[^0-9]";
    // These two names are compared as well as set: isGreen and isRed read a field's state from
    // them. Art renamed in the atlas must be renamed here too.
    static constexpr const char* CORRECT_SPRITE_NAME = "text_field_box_green Stretchy";
    static constexpr const char* WRONG_SPRITE_NAME = "text_field_box_red Stretchy";
    static constexpr const char* KINGDOM = "vip_phone_number";
    static constexpr float ZOOM_TIME = 0.3f;
    static constexpr float ZOOM_SCALE = 2.5f;

    static bool isActive();
    static void showDialog(const std::string& motdKey);
    static void registerEventDelegates();
    static void executeUpdateSuccess(Shared<JSON> data);
    static void executeUpdateFail(Shared<JSON> data);
    /// The collection dialog last made; none once it is gone.
    static Held<VIPPhoneCollectDialog> instance() { return current; }
    // Shared by all forms and refreshed in init while the experiment is on. It is the amount
    // offered; the reward dialog pays the amount in the server's answer.
    static inline int rewardCoin = 0;
    /// The live formatting of a number being typed: ddd, ddd-ddd, ddd-ddd-d and on.
    static std::string formatAsTyped(const std::string& text);
    static std::string digitsOf(const std::string& text);

    void init() override;
    void close() override {}

    void zoomInEffect();
    void zoomOutEffect();
    void closeClicked();
    void validateInputData();
    void submitServer();
    void checkSMS();
    void OnPrivacyPolicyClicked();
    void OnInputChanged(Ref<TextInput> input);
    void OnSubmit(std::string text);

    bool checkFirstName();
    bool checkLastName();
    bool checkValidatePhoneNumber();
    bool checkValidate();

    Ref<SceneObject> basicPanel;
    Ref<SceneObject> inputfieldPanel;
    Ref<SceneObject> bottomPanel;
    Ref<SceneObject> backgroundPanel;
    Ref<SceneObject> signupPanel;
    Ref<SceneObject> shroudPanel;
    // Its active state is the player's choice on text messages; checkSMS copies it to
    // vipSMSAgreement.
    Ref<SceneObject> checkedMark;
    Ref<ImageButton> validationUIImageButton;
    Ref<RichText> validateButtonText;
    Ref<Renderer> backgroundRenderer;
    Ref<RichText> rewardAmountMessage;
    Ref<RichText> inputFieldMessage;
    Ref<TextInput> firstName;
    Ref<TextInput> lastName;
    Ref<TextInput> phoneNumber;
    Ref<Sprite> firstNameFrame;
    Ref<Sprite> lastNameFrame;
    Ref<Sprite> phoneNumberFrame;
    std::string vipFirstName;
    std::string vipLastName;
    // Ten digits without dashes, written by checkValidatePhoneNumber on success.
    std::string vipNumber;
    // 1 when agreed and 0 when not; sent to the server as text. It starts at 0, so agreement takes
    // a tap on the mark.
    int vipSMSAgreement = 0;
    // The field edited last, null until the first edit.
    Ref<TextInput> activedInputObject;

protected:
    void onCreate() override;
    void update() override;

private:
    // Set in onCreate. The static handlers must test it before use, since an answer may arrive
    // after the form has gone.
    static inline StaticHeld<VIPPhoneCollectDialog> current;

    void setInitMode();
    bool checkName(const Ref<TextInput>& input, const Ref<Sprite>& frame);
    void phoneNumberFormat();
    void setIncorrectField(const Ref<Sprite>& frame, const std::string& messageKey);
    void checkRemainingError();
    void activeDoneButton();
    // True means the data is being confirmed, false that it is being edited.
    void switchDoneButtonSatatus(bool shouldShow);
    static bool isGreen(const Ref<Sprite>& frame);
    static bool isRed(const Ref<Sprite>& frame);
    static void count(const char* phylum, const char* family, const char* genus);
};

} // namespace casino
