/*
 * Runs a dialog from its first frame to its request to be closed. onStart() slides the sizer in
 * while input is off; doStuffAfterFadeIn() gives input back, then lets a waiting close or the
 * to-do list go on. hide() and show() park a covered dialog out of view together with its cameras.
 * An answer goes into the argument dictionary that setArgs() stored, and the closing itself is
 * left to the Dialog stack.
 */
#include "dialogs/DialogBase.h"

#include "app/Glb.h"
#include "core/json/JSON.h"
#include "core/scene/CommonTransform.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "sdk/analytics/StatsManager.h"
#include "slots/games/AutospinIdle.h"
#include "ui/MobileUIUtil.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

constexpr float slideInDelay = 0.1f;
// Where hide() parks a dialog. show() sets y to 0 and does not restore an earlier value.
constexpr float outOfViewY = 10000;

} // namespace

REGISTER_COMPONENT(DialogBase, RuxoCoroutineBehaviour);

void DialogBase::describe(Description<DialogBase>& type)
{
    type.field("sizer", &DialogBase::sizer).field("economyTrackingName", &DialogBase::economyTrackingName);
}

void DialogBase::setArgs(Shared<Dict> args)
{
    dialogArgs = args ? std::move(args) : Dict::create();
    // Read from dialogArgs, since args may have been moved from by now. Without the key the list
    // is empty.
    downloadedTextures = dialogArgs->valueOr(D::DOWNLOADED_TEXTURES).valueOr(DownloadedTextures());
}

std::string DialogBase::className() const
{
    return componentType() ? componentType()->name() : sceneObject()->name();
}

void DialogBase::onStart()
{
    startFadeIn();
    if (economyTrackingName.empty())
        economyTrackingName = className();
}

void DialogBase::startFadeIn()
{
    // A dialog may have asked to be closed from init(). Sliding in now would replace its slide-out.
    if (dialogBaseHasBeenClosed)
        return;

    // Both branches below lead to doStuffAfterFadeIn(), which turns input on again. The early
    // return has to stay above this line, or a dialog closed in init() would leave input off.
    WidgetExt::disableAllMouseInput();
    playOpenSound();

    // Without a slide the completion runs at once, inside onStart(), and the sizer keeps the scale
    // it has.
    if (MobileUIUtil::isSlowDevice()) {
        CommonTransform::setY(sizer, 0);
        doStuffAfterFadeIn();
    } else {
        sizer->setLocalPosition(Dialog::getAnimPos(type->getAnimInPos(), sceneObject()));
        sizer->setLocalScale(Dialog::getAnimScale(type->getAnimInScale()));

        // Both tweens share these times: with the default of 0.25 s the dialog waits 0.1 s and has
        // arrived after 0.35 s.
        TweenOptions slide{.time = type->getAnimInTime(),
            .delay = slideInDelay,
            .ease = Dialog::getAnimEaseType(type->getAnimInEase(), true),
            .local = true};
        Tween::scaleTo(sizer->sceneObject(), Vec3::one(), slide);
        // Set between the two calls, so that the move alone reports the end. Set any earlier, it
        // would go to both tweens and doStuffAfterFadeIn() would run twice.
        slide.onComplete = {this, &DialogBase::doStuffAfterFadeIn};
        Tween::moveTo(sizer->sceneObject(), Vec3(), slide);
    }
    resetIdle();
}

void DialogBase::doStuffAfterFadeIn()
{
    // Input must come back even if a subclass fails.
    guarded("DialogBase.onFadeInComplete", [this] { onFadeInComplete(); });
    WidgetExt::enableAllMouseInput();
    // What making the dialog and painting its first frames took for a while is given back, as its closing will.
    Glb::memoryCleanup();

    // The base onFadeInComplete() has cleared isOpening by now. A close that had to wait goes
    // first; the to-do list is looked at only when there is none.
    if (Dialog::instance()->hasQueuedClose())
        Dialog::instance()->closeQueuedDialog();
    else if (ToDoList::hasTask())
        ToDoList::checkForNothingHappening();
}

// An override that leaves out this base call keeps isOpening true, and the stack goes on counting
// as animating.
void DialogBase::onFadeInComplete()
{
    Dialog::instance()->isOpening = false;
}

void DialogBase::hide()
{
    setEnabled(false);
    CommonTransform::setY(transform(), outOfViewY);
    for (const Ref<Camera>& camera : componentsInChildren<Camera>()) {
        // Only cameras that are on are switched off and remembered, so show() does not turn on one
        // that the dialog itself had off. A second hide() adds nothing to the list.
        if (!camera->isEnabled())
            continue;
        camera->setEnabled(false);
        hiddenCams.push_back(camera);
    }
}

void DialogBase::show()
{
    CommonTransform::setY(transform(), 0);
    for (const Ref<Camera>& camera : hiddenCams) {
        // A camera may have been destroyed while the dialog was hidden.
        if (camera)
            camera->setEnabled(true);
    }
    hiddenCams.clear();
    setEnabled(true);
}

bool DialogBase::purchaseSucceeded(Shared<JSON>)
{
    return true;
}

void DialogBase::playOpenSound()
{
    Audio::play("minimenuopen0");
}

void DialogBase::playCloseSound()
{
    Audio::play("minimenuclose0");
}

void DialogBase::resetIdle()
{
    idleTime = Time::realTime();
}

bool DialogBase::shouldAutoClose() const
{
    // Time spent covered or sliding still counts towards the idle time, but the dialog gives way
    // only once it is current and at rest.
    if (didCancelAutoClose || Dialog::isAnimating() || Dialog::current() != this)
        return false;
    return AutospinIdle::hasPassedSince(idleTime);
}

Shared<Texture> DialogBase::getDownloadedTexture(int index) const
{
    // Null stands for an index out of range as well as for a failed download.
    return downloadedTextures.hasIndex(index) ? downloadedTextures[index] : nullptr;
}

bool DialogBase::downloadedTextureToUITexture(const Ref<TextureWidget>& widget, int index) const
{
    const Shared<Texture> texture = getDownloadedTexture(index);
    // On false the widget is left untouched, so it goes on showing what it had.
    if (!widget || !texture)
        return false;
    WidgetExt::applyUITexture(widget, texture);
    return true;
}

bool DialogBase::downloadedTextureToRenderer(const Ref<Renderer>& renderer, int index) const
{
    return textureToRenderer(renderer, getDownloadedTexture(index));
}

bool DialogBase::textureToRenderer(const Ref<Renderer>& renderer, const Shared<Texture>& texture)
{
    if (!renderer || !texture)
        return false;
    // A template's colour on the renderer is the dialog's own backdrop while no picture has come; the picture is
    // drawn in its own colours, not darkened by it.
    const Shared<Material> material = DisplayAsset::getNewRendererMaterial(renderer);
    material->setMainTexture(texture);
    material->setColor(Color::white());
    renderer->setMaterial(material);
    return true;
}

void DialogBase::destroyDownloadedTextures()
{
    // Every slot gives back one use. Empty slots match no entry and do nothing.
    for (const Shared<Texture>& texture : downloadedTextures)
        Dialog::instance()->destroyStreamedNonLobbyOptionTexture(texture);
    // Without this a second call would give back uses that other dialogs still hold.
    downloadedTextures.clear();
}

void DialogBase::answerAndClose(Value answer)
{
    // The first answer holds, even if a second button is reached during the slide-out.
    if (dialogBaseHasBeenClosed)
        return;
    // The answer has to be in the dictionary before the close is asked for, as the callback reads
    // it from there.
    dialogArgs->set(D::ANSWER, std::move(answer));
    Dialog::close(this);
}

void DialogBase::track(const std::string& phylum, const std::string& klass, const std::string& family)
{
    countDialog(TRACK_KINGDOM, phylum, klass, family);
}

void DialogBase::countDialog(const std::string& kingdom, const std::string& phylum, const std::string& klass,
    const std::string& family, const std::string& genus)
{
    StatsManager::Instance()->LogCount(TRACK_COUNTER, kingdom, phylum, klass, family, genus);
}

} // namespace casino
