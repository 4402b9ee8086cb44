#pragma once

#include "core/collections/Dict.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Camera;
class Renderer;
class RichText;
class Texture;
class TextureWidget;
} // namespace platform

namespace casino {

class DialogType;
class JSON;

/// What travels under D::DOWNLOADED_TEXTURES: one slot for each requested path, empty where the download failed.
using DownloadedTextures = List<Shared<Texture>>;

/// The base of every dialog: it slides in, hides under later dialogs, and asks the stack to close it.
class DialogBase : public RuxoCoroutineBehaviour {
public:
    using AnswerDelegate = Delegate<void(Shared<Dict>)>;
    using CloseDelegate = Delegate<void(Shared<Dict>)>;

    static constexpr const char* TRACK_COUNTER = "dialog";
    static constexpr const char* TRACK_KINGDOM = "simple_msg";
    static constexpr const char* TRACK_CLASS_CLICK = "click";
    static constexpr const char* TRACK_CLASS_VIEW = "view";
    static constexpr const char* TRACK_FAM_OKAY = "okay";
    static constexpr const char* TRACK_FAM_CLOSE = "close";
    static constexpr const char* TRACK_FAM_LOBBY = "lobby";
    static constexpr const char* TRACK_FAM_PLAY = "play";

    static void describe(Description<DialogBase>& type);

    /// Fills the dialog from `dialogArgs`. It is anchored and on top of the stack by then.
    virtual void init() = 0;
    /// Cleans up after the slide-out. To close a dialog, call Dialog::close().
    virtual void close() {}
    /// Overrides of these two call the base.
    virtual void onFadeInComplete();
    virtual void show();
    /// Tells whether the purchase manager shall close the dialog.
    virtual bool purchaseSucceeded(Shared<JSON> data);
    virtual void purchaseFailed() {}
    virtual void purchaseCancelled() {}
    virtual void resolutionChangeHandler() {}
    virtual void playOpenSound();
    virtual void playCloseSound();

    /// Without arguments the dialog gets an empty dictionary, so that it can always answer.
    void setArgs(Shared<Dict> args);
    void startFadeIn();
    void doStuffAfterFadeIn();
    void hide();
    std::string className() const;

    void resetIdle();
    void cancelAutoClose() { didCancelAutoClose = true; }
    /// Whether the dialog has held up autospin for long enough. Dialogs that give way ask every frame.
    bool shouldAutoClose() const;

    Shared<Texture> getDownloadedTexture(int index) const;
    bool downloadedTextureToUITexture(const Ref<TextureWidget>& widget, int index) const;
    bool downloadedTextureToRenderer(const Ref<Renderer>& renderer, int index) const;
    static bool textureToRenderer(const Ref<Renderer>& renderer, const Shared<Texture>& texture);
    void destroyDownloadedTextures();

    static void track(const std::string& phylum, const std::string& klass, const std::string& family);
    static void trackView(const std::string& phylum) { track(phylum, TRACK_CLASS_VIEW, {}); }
    static void trackClose(const std::string& phylum) { track(phylum, TRACK_CLASS_CLICK, TRACK_FAM_CLOSE); }
    static void trackOkay(const std::string& phylum) { track(phylum, TRACK_CLASS_CLICK, TRACK_FAM_OKAY); }
    static void trackLobby(const std::string& phylum) { track(phylum, TRACK_CLASS_CLICK, TRACK_FAM_LOBBY); }
    static void trackPlay(const std::string& phylum) { track(phylum, TRACK_CLASS_CLICK, TRACK_FAM_PLAY); }

    /// The child that slides in and out.
    Ref<Transform> sizer;
    AnswerDelegate answerDelegate;
    CloseDelegate closeDelegate;
    Shared<Dict> dialogArgs;
    Shared<DialogType> type;
    /// What purchases from this dialog are tracked as; the class's name unless a subclass sets it.
    std::string economyTrackingName;
    float idleTime = 0;
    bool didCancelAutoClose = false;
    DownloadedTextures downloadedTextures;
    bool dialogBaseHasBeenClosed = false;
    bool dialogBaseHasBeenOpened = false;

protected:
    /// An override calls the base first.
    void onStart() override;

    /// Writes D::ANSWER for the callback, and closes this dialog.
    void answerAndClose(Value answer);
    /// Counts one event under the counter "dialog".
    static void countDialog(const std::string& kingdom, const std::string& phylum = {}, const std::string& klass = {},
        const std::string& family = {}, const std::string& genus = {});

private:
    List<Ref<Camera>> hiddenCams;
};

} // namespace casino
