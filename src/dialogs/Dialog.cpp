#include "dialogs/Dialog.h"

#include "app/GameState.h"
#include "app/native/AndroidUtil.h"
#include "core/game/DialogRequests.h"
#include "core/game/GameFlow.h"
#include "dialogs/DialogType.h"
#include "dialogs/ToDoList.h"
#include "media/art/SymbolArt.h"
#include "platform/base/Format.h"
#include "platform/base/StaticHeld.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "sdk/analytics/Crittercism.h"
#include "server/actions/NetworkAction.h"
#include "slots/games/SlotBaseGame.h"
#include "store/vip/LinkedVipProgram.h"
#include "ui/MobileUIUtil.h"
#include "ui/ShroudScript.h"
#include "ui/WidgetExt.h"

#include <limits>

namespace casino {

namespace {

constexpr float shroudFadeInSeconds = 0.125f;
constexpr float smallScale = 0.01f;

StaticHeld<Dialog> theStack;

void forgetDialogStack()
{
    theStack = nullptr;
}

} // namespace

REGISTER_COMPONENT(Dialog, RuxoCoroutineBehaviour);
REGISTER_RESET(Dialog);
REGISTER_SHUTDOWN(forgetDialogStack);

void Dialog::describe(Description<Dialog>& type)
{
    type.field("shroud", &Dialog::shroud).field("keyLight", &Dialog::keyLight);
}

void Dialog::lateUpdate()
{
    RuxoCoroutineBehaviour::lateUpdate();
    // After every update, so that a dialog with a use of its own for the back key has had it first; one without
    // leaves as its close control would take it. One pressed as the dialog slides in is held until it stands.
    if (currentDialog && (isOpening || currentCloseControl()))
        AndroidUtil::checkBackButton(GenericDelegate{this, &Dialog::pressCurrentCloseControl});
}

Ref<SceneObject> Dialog::currentCloseControl() const
{
    if (!currentDialog || isOpening || isClosing)
        return nullptr;
    // A game played in a dialog, such as a gift's picks, has no way out until its summary shows; that summary's close,
    // or else its collect, is then the one.
    for (const char* path : {"Sizer/Close", "Sizer/Summary/Close", "Sizer/Summary/Collect"}) {
        const Ref<SceneObject> control = currentDialog->sceneObject()->find(path);
        if (!control || !control->isActive())
            continue;
        const Ref<platform::TouchArea> area = control->component<platform::TouchArea>();
        if (area && area->isEnabled())
            return control;
    }
    return nullptr;
}

void Dialog::pressCurrentCloseControl()
{
    // As a tap on it would: its button, whichever kind, takes the click.
    if (const Ref<SceneObject> control = currentCloseControl())
        control->sendMessage("OnClick");
}

void Dialog::onCreate()
{
    theStack = this;
    shroud->sceneObject()->setActive(true);
    fadeShroud(0, 0);
}

Held<Dialog> Dialog::instance()
{
    return theStack;
}

Ref<DialogBase> Dialog::current()
{
    return theStack ? theStack->currentDialog : nullptr;
}

bool Dialog::isShowing()
{
    return current() != nullptr;
}

bool Dialog::isAnimating()
{
    return theStack && (theStack->isOpening || theStack->isClosing);
}

std::string Dialog::currentTypeKey()
{
    return isShowing() ? current()->type->keyName() : std::string();
}

Ref<DialogBase> Dialog::findOpenDialogOfType(const std::string& typeKey)
{
    if (!theStack)
        return nullptr;
    for (const Held<DialogBase>& dialog : theStack->dialogStack) {
        if (dialog->type->keyName() == typeKey)
            return dialog;
    }
    return nullptr;
}

Ref<DialogBase> Dialog::findOpenDialogWithArgs(const Shared<Dict>& args)
{
    if (!theStack || !args)
        return nullptr;
    for (const Held<DialogBase>& dialog : theStack->dialogStack) {
        if (dialog && dialog->dialogArgs == args)
            return dialog;
    }
    return nullptr;
}

void Dialog::resolutionChangeHandler()
{
    for (int i = 0; i < dialogStack.count(); ++i)
        dialogStack[i]->resolutionChangeHandler();
}

Routine Dialog::create(Shared<DialogType> type, Shared<Dict> args, DialogBase::AnswerDelegate answerDelegate,
    DialogBase::CloseDelegate closeDelegate)
{
    if (!type) {
        if (answerDelegate)
            answerDelegate(markDialogFailed(args));
        logError("Attempted to create a dialog with null type.");
        co_return;
    }

    // Offers depend on the VIP status, which another of the linked games may have changed.
    if (type->isPurchaseDialog() && LinkedVipProgram::isEligible() && LinkedVipProgram::isConnected) {
        NetworkAction::getVipStatus();
        co_yield StartCoroutine(ServerAction::waitForActionBatch());
    }

    Crittercism::LeaveBreadcrumb(formatText("Dialog::create - Making: {0}", type->keyName()));
    isOpening = true;
    Crittercism::BeginTransaction(dialogTransactionName(type));
    if (currentDialog)
        currentDialog->hide();

    const Ref<SceneObject> original = type->dialogTemplate();
    if (!original) {
        failCreation("Failed to load '{0}' dialog template.", type, args, answerDelegate);
        co_return;
    }

    const Ref<SceneObject> object = instantiate(original);
    // A dialog of the machine's own, such as its bonus's summary, names its symbols by their emoji and shows the
    // drawings that its reels show, as the machine's scenes do. One that a machine's tile opens before the machine
    // (the bet to enter with) is that machine's, named by its key.
    if (type->showsMachineWords()) {
        std::string machine = args ? args->valueOr(D::GAME_KEY).valueOr(std::string()) : std::string();
        if (machine.empty() && GameState::game())
            machine = GameState::gameKey();
        if (!machine.empty())
            SymbolArt::showPicturesInTexts(object, SymbolArt::inlinePicturesOfMachine(machine));
    }
    const Ref<DialogBase> dialog = object->component<DialogBase>();
    if (!dialog) {
        object->setActive(false);
        failCreation("'{0}' dialog template does not contain a DialogBase component.", type, args, answerDelegate);
        co_return;
    }

    dialog->type = type;
    dialog->answerDelegate = answerDelegate;
    dialog->closeDelegate = closeDelegate;
    dialog->setArgs(args);
    open(dialog);
}

void Dialog::failCreation(const char* messageFormat, const Shared<DialogType>& type, const Shared<Dict>& args,
    const DialogBase::AnswerDelegate& answerDelegate)
{
    isOpening = false;
    if (currentDialog)
        currentDialog->show();

    if (answerDelegate)
        guarded("Dialog answer callback", [&] { answerDelegate(markDialogFailed(args)); });
    logCrittercismFailure(formatText(messageFormat, type->keyName()), type, false);
}

void Dialog::open(const Ref<DialogBase>& dialog)
{
    currentDialog = dialog;
    dialog->dialogBaseHasBeenOpened = true;
    WidgetExt::attachToAnchor(dialog->sceneObject(), WidgetExt::SceneAnchor::DIALOG);
    dialogStack.push_back(dialog);

    // Before init(), which may already close the dialog and so take the shroud down again.
    if (dialogStack.count() == 1)
        fadeShroud(SHROUD_FADE_ALPHA, MobileUIUtil::isSlowDevice() ? 0 : shroudFadeInSeconds);
    guarded("DialogBase.init", [&] { dialog->init(); });

    // The slide-in may only start with the next frame, and until then the dialog must not flash up in the middle.
    if (!MobileUIUtil::isSlowDevice())
        dialog->sizer->setLocalPosition(getAnimPos(dialog->type->getAnimInPos()));

    Crittercism::LeaveBreadcrumb(
        formatText("Dialog::create - Made: {0} Stack Count: {1}", dialog->type->keyName(), dialogStack.count()));

    if (const Held<SlotBaseGame> game = SlotBaseGame::instance())
        game->idleTimer = std::numeric_limits<float>::max();
}

void Dialog::fadeShroud(float alpha, float seconds)
{
    Tween::stop(shroud->sceneObject());
    shroud->component<TouchArea>()->setEnabled(alpha > 0);
    if (seconds > 0)
        Tween::value(shroud->sceneObject(), shroud->sprite->alpha(), alpha, {shroud, &ShroudScript::updateFade},
            {.time = seconds, .ease = Ease::Linear});
    else
        shroud->updateFade(alpha);
}

void Dialog::close(Ref<DialogBase> whatDialog)
{
    instance()->closeMe(std::move(whatDialog));
}

void Dialog::closeMe(Ref<DialogBase> whatDialog)
{
    // A request for a dialog that is gone must not hit whichever is current by now.
    if (whatDialog.isSet() && !whatDialog)
        return;

    const Ref<DialogBase> dialog = whatDialog ? whatDialog : currentDialog;
    if (!dialog) {
        logWarning("Dialog::closeMe - Close called when there was no dialog on the stack to close. Find and eliminate "
                   "the extra call to Dialog.close().");
        logInfo(ToDoList::printQueue());
        ToDoList::checkForNothingHappening();
        return;
    }

    if ((isOpening && !dialog->dialogBaseHasBeenOpened) || (isClosing && !dialog->dialogBaseHasBeenClosed)) {
        if (!closingQueue.contains(dialog))
            closingQueue.push_back(dialog);
        logInfo(formatText("Dialog::closeMe - Queueing. Closing: {0} Opening: {1} Close Count: {2} Stack: {3}",
            isClosing, isOpening, closingQueue.count(), dialogStack.count()));
        return;
    }
    if (dialog->dialogBaseHasBeenClosed)
        return;

    dialog->dialogBaseHasBeenClosed = true;
    isClosing = true;
    WidgetExt::disableAllMouseInput();
    Crittercism::LeaveBreadcrumb(
        formatText("Dialog::Close - Closing Dialog: {0} Stack: {1}", dialog->className(), dialogStack.count()));

    // A slide-in that is cut short never reports its end.
    if (dialog == currentDialog && isOpening) {
        Tween::stop(dialog->sizer->sceneObject());
        isOpening = false;
    }

    const bool isAnimated = !MobileUIUtil::isSlowDevice() && dialog == currentDialog;
    if (dialogStack.count() == 1)
        fadeShroud(0, isAnimated ? dialog->type->getAnimOutTime() : 0);
    if (isAnimated)
        slideOut(dialog);
    else
        StartCoroutine(slowDeviceDelayedFinishClosing(dialog));
}

void Dialog::slideOut(const Ref<DialogBase>& dialog)
{
    const DialogType& type = *dialog->type;
    const Ref<SceneObject> sizer = dialog->sizer->sceneObject();

    TweenOptions slide{
        .time = type.getAnimOutTime(), .ease = getAnimEaseType(type.getAnimOutEase(), false), .local = true};
    Tween::scaleTo(sizer, getAnimScale(type.getAnimOutScale()), slide);
    slide.onComplete = {this, [this, dialog] { finishClosing(dialog); }};
    Tween::moveTo(sizer, getAnimPos(type.getAnimOutPos(), dialog->sceneObject()), slide);
}

Routine Dialog::slowDeviceDelayedFinishClosing(Ref<DialogBase> whatDialog)
{
    Crittercism::LeaveBreadcrumb("Dialog.slowDeviceDelayedFinishClosing()");
    co_yield nullptr;
    finishClosing(whatDialog);
}

void Dialog::finishClosing(Ref<DialogBase> whatDialog)
{
    if (!whatDialog) {
        logWarning("Dialog.finishClosing: whatDialog is null");
        return;
    }

    // The callbacks may do anything, a game reset included, and none of it may leave the stack stuck.
    const Held<DialogBase> dialog = whatDialog;
    logInfo(formatText("Dialog::finishClosing - Finalizing: {0} Stack: {1}", dialog->className(), dialogStack.count()));

    if (dialog->closeDelegate)
        guarded("Dialog close callback", [&] { dialog->closeDelegate(dialog->dialogArgs); });
    guarded("DialogBase.close", [&] {
        dialog->playCloseSound();
        dialog->close();
    });
    dialog->destroyDownloadedTextures();
    removeFromStack(dialog);
    ToDoList::removeDialog(dialog->type);
    if (dialog->answerDelegate)
        guarded("Dialog answer callback", [&] { dialog->answerDelegate(dialog->dialogArgs); });

    isClosing = false;
    guarded("Dialog.finishClosing", [this] { handControlOn(); });
    WidgetExt::enableAllMouseInput();

    Crittercism::LeaveBreadcrumb(formatText(
        "Dialog::finishClosing - Finalized. Type: {0} Stack Count: {1}", dialog->type->keyName(), dialogStack.count()));
    Crittercism::EndTransaction(dialogTransactionName(dialog->type));
}

void Dialog::removeFromStack(const Held<DialogBase>& dialog)
{
    dialogStack.remove(dialog);
    dialog->sceneObject()->setActive(false);
    destroy(dialog->sceneObject());
    // The dialog's object, and the textures and blocks that only it held, go at the frame's end: the clean-up follows.
    GameFlow::memoryCleanupOnceFrameEnds();

    if (dialogStack.empty()) {
        currentDialog = nullptr;
        return;
    }

    // A dialog whose template came late may have opened while the shroud was fading out for this one.
    if (!shroud->component<TouchArea>()->isEnabled())
        fadeShroud(SHROUD_FADE_ALPHA, shroudFadeInSeconds);

    if (dialogStack.back() != currentDialog) {
        currentDialog = dialogStack.back();
        guarded("DialogBase.show", [this] { currentDialog->show(); });
    }
}

void Dialog::handControlOn()
{
    if (hasQueuedClose())
        closeQueuedDialog();
    else if (ToDoList::hasTask())
        ToDoList::checkForNothingHappening();
    else if (dialogStack.empty() && SlotBaseGame::instance())
        SlotBaseGame::instance()->closedAllDialogs();
}

void Dialog::closeQueuedDialog()
{
    if (hasQueuedClose())
        close(closingQueue.takeAt(closingQueue.count() - 1));
}

void Dialog::resetStaticClassData()
{
    if (theStack)
        theStack->discardDialogs();
}

void Dialog::discardDialogs()
{
    // Each removal runs the queue's check, which must not start anything now.
    isClosing = true;
    StopCoroutine("create");
    while (!dialogStack.empty()) {
        const Held<DialogBase> dialog = dialogStack.takeAt(0);
        if (dialog) {
            dialog->destroyDownloadedTextures();
            dialog->sceneObject()->setActive(false);
            destroy(dialog->sceneObject());
        }
        ToDoList::removeDialog(dialog->type);
    }

    currentDialog = nullptr;
    closingQueue.clear();
    isClosing = false;
    isOpening = false;
    fadeShroud(0, 0);
}

Vec3 Dialog::getAnimPos(AnimPos position, const Ref<SceneObject>&)
{
    switch (position) {
    case AnimPos::TOP:
        return {0, WidgetExt::uiScreenHeight(), 0};
    case AnimPos::BOTTOM:
        return {0, -WidgetExt::uiScreenHeight(), 0};
    case AnimPos::LEFT:
        return {-WidgetExt::uiScreenWidth(), 0, 0};
    case AnimPos::RIGHT:
        return {WidgetExt::uiScreenWidth(), 0, 0};
    default:
        return {};
    }
}

Vec3 Dialog::getAnimScale(AnimScale scale)
{
    return scale == AnimScale::SMALL ? Vec3{smallScale, smallScale, 1} : Vec3::one();
}

Ease Dialog::getAnimEaseType(AnimEase ease, bool isSlidingIn)
{
    switch (ease) {
    case AnimEase::BACK:
        return isSlidingIn ? Ease::OutBack : Ease::InBack;
    case AnimEase::BOUNCE:
        return Ease::OutBounce;
    case AnimEase::SMOOTH:
        return isSlidingIn ? Ease::OutCubic : Ease::InCubic;
    case AnimEase::ELASTIC:
        return isSlidingIn ? Ease::OutElastic : Ease::InElastic;
    default:
        return Ease::Linear;
    }
}

std::string Dialog::dialogTransactionName(const Shared<DialogType>& type)
{
    return "dialog-" + type->keyName();
}

Shared<Dict> Dialog::markDialogFailed(Shared<Dict> args)
{
    if (!args)
        args = Dict::create();
    args->set(D::ANSWER, "failed");
    return args;
}

void Dialog::logCrittercismFailure(const std::string& message, const Shared<DialogType>& type, bool isWarning)
{
    ToDoList::removeDialog(type);
    if (isWarning)
        logWarning(message);
    else
        logError(message);
    Crittercism::FailTransaction(dialogTransactionName(type));
}

bool DialogRequests::isShowing()
{
    return Dialog::isShowing();
}

std::string DialogRequests::currentTypeKey()
{
    return Dialog::currentTypeKey();
}

Ref<SceneObject> WidgetExt::dialogAnchor()
{
    return Dialog::instance() ? Dialog::instance()->sceneObject() : nullptr;
}

} // namespace casino
