#pragma once

#include "dialogs/DialogBase.h"
#include "platform/tween/Ease.h"

namespace casino {

class ShroudScript;

/// The stack of open dialogs, over one dimming shroud. Dialogs get here through ToDoList.
class Dialog : public RuxoCoroutineBehaviour {
public:
    enum class AnimPos { CENTER, TOP, BOTTOM, LEFT, RIGHT, COUNT };
    enum class AnimScale { SMALL, FULL, COUNT };
    enum class AnimEase { BACK, BOUNCE, SMOOTH, ELASTIC, COUNT };

    /// A streamed image, and how many dialogs hold it.
    struct StreamedTexture {
        Shared<Texture> texture;
        std::string path;
        int useCount = 0;
    };

    static constexpr float SHROUD_FADE_ALPHA = 0.87f;

    static void describe(Description<Dialog>& type);
    static Held<Dialog> instance();
    static void resetStaticClassData();

    // These also answer while there is no stack.
    static bool isShowing();
    /// Whether a dialog is opening or closing.
    static bool isAnimating();
    static Ref<DialogBase> current();
    /// The key of the current dialog's type, or empty.
    static std::string currentTypeKey();
    static Ref<DialogBase> findOpenDialogOfType(const std::string& typeKey);
    /// The open dialog that was made with these very arguments.
    static Ref<DialogBase> findOpenDialogWithArgs(const Shared<Dict>& args);

    /// Closes that dialog, or else the current one.
    static void close(Ref<DialogBase> whatDialog = nullptr);

    Routine create(Shared<DialogType> type, Shared<Dict> args, DialogBase::AnswerDelegate answerDelegate,
        DialogBase::CloseDelegate closeDelegate);
    void closeMe(Ref<DialogBase> whatDialog);
    void finishClosing(Ref<DialogBase> whatDialog);
    bool hasQueuedClose() const { return !closingQueue.empty(); }
    void closeQueuedDialog();
    void resolutionChangeHandler();

    /// Queues the dialog once every image has arrived or failed. It finds them with getDownloadedTexture().
    void showDialogAfterDownloadingTextures(const std::string& typeKey, const List<std::string>& textureUrls,
        Shared<Dict> args = nullptr, bool shouldAbortOnFail = false, bool showImmediately = false);
    void showDialogAfterDownloadingTextures(const std::string& typeKey, const std::string& textureUrl,
        Shared<Dict> args = nullptr, bool shouldAbortOnFail = false, bool showImmediately = false);
    bool isDownloadingTexture() const { return totalTexturesDownloading > 0; }
    /// Whether a dialog of this type waits for its images.
    bool isDownloadingFor(const std::string& typeKey) const;
    /// The unasked prompts whose pictures are still on their way open in the main lobby alone, once they have them.
    void keepUnaskedDownloadsForLobby();
    const StreamedTexture* findStreamedTexture(const Shared<Texture>& texture) const;
    /// Releases one use of a streamed image. Other textures are left alone.
    void destroyStreamedNonLobbyOptionTexture(const Shared<Texture>& texture);

    static Vec3 getAnimPos(AnimPos position, const Ref<SceneObject>& dialogObject = nullptr);
    static Vec3 getAnimScale(AnimScale scale);
    static Ease getAnimEaseType(AnimEase ease, bool isSlidingIn);

    static std::string dialogTransactionName(const Shared<DialogType>& type);
    static Shared<Dict> markDialogFailed(Shared<Dict> args);
    static void logCrittercismFailure(const std::string& message, const Shared<DialogType>& type, bool isWarning);

    // For types without an animation of their own.
    static inline float animInTime = 0.25f;
    static inline float animOutTime = 0.25f;
    static inline AnimPos animInPos = AnimPos::TOP;
    static inline AnimPos animOutPos = AnimPos::BOTTOM;
    static inline AnimScale animInScale = AnimScale::FULL;
    static inline AnimScale animOutScale = AnimScale::FULL;
    static inline AnimEase animInEase = AnimEase::BACK;
    static inline AnimEase animOutEase = AnimEase::BACK;

    Ref<ShroudScript> shroud;
    /// Some big-win and bonus presentations switch it off for a while.
    Ref<SceneObject> keyLight;
    Ref<DialogBase> currentDialog;
    bool isClosing = false;
    bool isOpening = false;
    /// Bottom first.
    List<Held<DialogBase>> dialogStack;

protected:
    void onCreate() override;
    void lateUpdate() override;

private:
    /// A dialog that waits for its images.
    struct TextureDialog {
        Shared<DialogType> type;
        List<std::string> textureUrls;
        Shared<Dict> args;
        DownloadedTextures textures;
        int textureCountToDownload = 0;
        bool shouldAbortOnTextureFail = false;
        bool doAbortDialog = false;
        /// Asked for at a press or by a closing dialog: it comes as an answer, however long its pictures take.
        bool isAnswer = false;
    };

    void failCreation(const char* messageFormat, const Shared<DialogType>& type, const Shared<Dict>& args,
        const DialogBase::AnswerDelegate& answerDelegate);
    void open(const Ref<DialogBase>& dialog);
    void slideOut(const Ref<DialogBase>& dialog);
    Routine slowDeviceDelayedFinishClosing(Ref<DialogBase> whatDialog);
    void removeFromStack(const Held<DialogBase>& dialog);
    void handControlOn();
    /// The shroud swallows touches unless it is on its way to being clear.
    void fadeShroud(float alpha, float seconds);
    void discardDialogs();
    /// The close control of the dialog on top, or of its summary, while a player could tap it.
    Ref<SceneObject> currentCloseControl() const;
    void pressCurrentCloseControl();

    bool isWaitingForAny(const Shared<DialogType>& type, const List<std::string>& textureUrls) const;
    void downloadTextureCallback(Shared<Texture> texture, Shared<Dict> data);
    void finishTextureRequest(int requestId, bool showImmediately);

    /// Close requests that came while another dialog was closing.
    List<Ref<DialogBase>> closingQueue;
    OrderedMap<Shared<Texture>, StreamedTexture> streamedTextures;
    int delayedDialogId = 0;
    OrderedMap<int, TextureDialog> textureDialogs;
    int totalTexturesDownloading = 0;
};

ENUM_NAMES(Dialog::AnimPos, CENTER, TOP, BOTTOM, LEFT, RIGHT, COUNT);
ENUM_NAMES(Dialog::AnimScale, SMALL, FULL, COUNT);
ENUM_NAMES(Dialog::AnimEase, BACK, BOUNCE, SMOOTH, ELASTIC, COUNT);

} // namespace casino
