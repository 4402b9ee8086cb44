#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class TextInput;
}

namespace casino {

class ButtonHandler;
class DialogBase;
class Dict;
class FadeInAnOut;

/// The share row of a dialog: a button that posts to the player's feed, one that opens the device's share sheet, a
/// close button and the player's message. Without native sharing it hides itself and shows the dialog's plain layout.
class SharingButtons : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<SharingButtons>& type);

    using Click = Delegate<void(Shared<Dict>)>;

    static constexpr float FADE_TIME = 1.0f;
    static constexpr float LABEL_TWEEN_TIME = 1.5f;
    static constexpr float TWEEN_TIME = 1.5f;

    /// Called by the dialog as it sets itself up; any of the callbacks may be left empty.
    void init(Click facebookDelegate, Click nativeShareDelegate, Click closeDelegate = {});
    /// Run every frame: typing keeps the dialog from closing itself.
    void update() override;
    /// Empty while the input still shows its prompt.
    std::string userInputMessage() const;
    /// A ready-made handler of the native button.
    void nativeShareClick(Shared<Dict> args);
    void shareWithGameName(const std::string& gameName);
    static void setButtonDelegate(const Ref<ButtonHandler>& handler, const Click& clickDelegate);

    Ref<ButtonHandler> facebookFeedButton;
    Ref<ButtonHandler> nativeShareButton;
    Ref<ButtonHandler> closeButton;
    Ref<TextInput> messageInput;
    Ref<SceneObject> originalUI;
    Ref<SceneObject> iosUI;
    Ref<SceneObject> androidUI;
    Ref<DialogBase> myDialog;
    bool isOneShotFacebookButton = false;
    Ref<FadeInAnOut> faceBookButtonFader;
    std::string subjectTwelmId;
    std::string bodyTwelmId;
    std::string eventName;
    std::string statFamily;

private:
    void facebookClickTrack(Shared<Dict> args);
    void nativeClickTrack(Shared<Dict> args);
    void fadeButtonHandler(Shared<Dict> args);
    Routine fadeOutFacebookButton();
    void initPlatfromUI();
    void checkUI();
    void countClick(const std::string& genus) const;
};

} // namespace casino
