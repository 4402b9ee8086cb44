#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/DialogType.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/levelup/SneakPreviewMOTD.h"
#include "lobby/data/LoLa.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/TextureWidget.h"
#include "tests/support/GameTest.h"
#include "tests/support/OpenMachine.h"
#include "ui/ShroudScript.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

class DialogStackTest : public GameTest {
public:
    // Dialogs that the start brings are closed first, so that a test's own dialog is the first one
    // it sees.
    DialogStackTest()
    {
        startToLobby();
        closeDialogs();
    }

    /// Its answer is noted as "title=answer".
    Shared<Dict> message(const std::string& title, bool stacks = false)
    {
        // The delegate writes into the fixture, so it must not run after the fixture is gone. A
        // dialog closed by code carries no answer and is noted with nothing after the sign, as in
        // "top=".
        const DialogBase::AnswerDelegate note = [this](Shared<Dict> args) {
            answers.push_back(args->getWithDefault(D::TITLE, "") + "=" + args->getWithDefault(D::ANSWER, ""));
        };
        return Dict::create(D::TITLE, title, D::OPTION2, "two", D::STACK, stacks, D::CALLBACK, note);
    }

    // Opens a dialog over whatever is showing and gives it half a second to slide in. What is
    // returned is the dialog then on top, which is the new one only if it opened.
    Ref<DialogBase> open(const std::string& title)
    {
        GenericDialog::showDialog(message(title, true));
        seconds(0.5);
        return Dialog::current();
    }

    static std::string shownTitle()
    {
        return Dialog::isShowing() ? Dialog::current()->dialogArgs->getWithDefault(D::TITLE, "") : "";
    }
    // The new object is not kept here. Constructing it is what makes the row available to
    // DialogType::find() and to the queue.
    static void addType(const char* row) { makeShared<DialogType>(JSON::parse(row)); }

    // Waits out any closing animation, then requires that nothing shows, moves or is queued, that
    // the mouse works again and that the shroud is fully clear. Tests also use it simply to let a
    // closing finish.
    void expectIdle()
    {
        seconds(1);
        EXPECT_FALSE(Dialog::isShowing() || Dialog::isAnimating() || ToDoList::hasTask());
        EXPECT_TRUE(WidgetExt::shouldProcessMouse());
        EXPECT_EQ(Dialog::instance()->shroud->sprite->alpha(), 0);
    }

    List<std::string> answers;
};

TEST_F(DialogStackTest, DialogsTakeTurnsAheadOfFunctionsAndAnswer)
{
    // Declared before it is assigned, because the lambda refers to its own delegate in order to
    // take itself off the list when it runs.
    ToDoList::ToDoListDelegate task;
    task = [&](Shared<Dict>) {
        ToDoList::removeFunction(task);
        answers.push_back("task");
    };
    GenericDialog::showDialog(message("a"));
    ToDoList::addFunction(task);
    // The task has not started yet, and this removal does not drop it: "task" is still expected,
    // once, after all three dialogs.
    ToDoList::removeFunction(task);
    GenericDialog::showDialog(message("b"));
    GenericDialog::showDialog(message("c"));

    // The three dialogs are answered in three ways, which the list records as 2, 1 and, for the
    // back key, no.
    tap("Option 2");
    seconds(1);
    tap("Option 1");
    seconds(1);
    pressKey(KeyCode::Escape);
    expectIdle();
    EXPECT_EQ(answers, (List<std::string>{"a=2", "b=1", "c=no", "task"}));
}

TEST_F(DialogStackTest, AStackedDialogCoversAndOverlappingClosesAreServedInTurn)
{
    // Declarators are evaluated from left to right, so the dialogs stack in the order of their
    // names.
    const auto bottom = open("bottom"), middle = open("middle"), top = open("top");
    EXPECT_FALSE(canTap(bottom->sceneObject()->find("Sizer/Close")));

    Dialog::close(top);
    // Each dialog is closed twice, and the middle one while the top one is still leaving. The
    // repeat must add no second answer, and the middle one must wait its turn and not be lost.
    Dialog::close(top);
    Dialog::close(middle);
    Dialog::close(middle);
    seconds(1);
    EXPECT_EQ(answers, (List<std::string>{"top=", "middle="}));
    // One dialog is still open, so the shroud has to stay at its full shade.
    EXPECT_FLOAT_EQ(Dialog::instance()->shroud->sprite->alpha(), Dialog::SHROUD_FADE_ALPHA);
    tap(bottom->sceneObject()->find("Sizer/Close"));
    expectIdle();
}

TEST_F(DialogStackTest, ClosingDuringTheSlideInLeavesNothingStuck)
{
    // Closes before a single frame has passed, just after the start and further into the slide.
    // Three answers in all means one for each dialog, however early it was closed.
    for (const int frameCount : {0, 2, 12}) {
        GenericDialog::showDialog(message("early"));
        frames(frameCount);
        Dialog::close();
        expectIdle();
    }
    EXPECT_EQ(answers.count(), 3);
}

TEST_F(DialogStackTest, BrokenTemplatesDoNotStallTheQueue)
{
    expectError("failed to download template");
    expectError("attempted to load the template");
    expectError("does not contain a DialogBase");
    // The first row names a template that cannot be loaded, the second one that loads but has no
    // dialog in it. Only the second is expected to answer, with "failed".
    addType(R"({"key_name": "missing", "template": "Nowhere"})");
    addType(R"({"key_name": "plain", "template": "Paytables/Games/paytable_dynamic"})");

    open("below");
    ToDoList::addDialog("missing", message("missing", true));
    ToDoList::addDialog("plain", message("plain", true));
    GenericDialog::showDialog(message("next"));
    // Both broken dialogs were to open over this one. It must still take a tap, and the dialog
    // queued after them must then get its turn.
    tap("Option 1");
    seconds(1);
    EXPECT_EQ(answers, (List<std::string>{"plain=failed", "below=1"}));
    EXPECT_EQ(shownTitle(), "next");
}

TEST_F(DialogStackTest, AResetDropsDialogsAndDeferredClosesWithoutAnswers)
{
    const auto bottom = open("bottom"), top = open("top");
    GenericDialog::showDialog(message("waiting"));
    Dialog::close(top);
    // This close is deferred, because the top dialog is still on its way out when it is asked for.
    Dialog::close(bottom);
    Glb::resetGame("test");
    seconds(1);
    reachLobby();

    open("after");
    // A deferred close that outlived the reset would take this new dialog away, so it is given a
    // second before the check.
    seconds(1);
    EXPECT_EQ(shownTitle(), "after");
    EXPECT_TRUE(answers.empty());
}

TEST_F(DialogStackTest, APurchaseDialogBecomesAMessageWhenPurchasesAreOff)
{
    addType(R"({"key_name": "shop", "template": "Prompts/Rate Me", "is_purchase_dialog": true})");
    Glb::ALLOW_CREDITS_PURCHASE = false;
    ToDoList::addDialog("shop", message("shop"));
    waitForText("STORE CLOSED");
    tap("Option 1");
    expectIdle();
    // The message that stands in for the dialog does not run the callback of the one that was
    // asked for.
    EXPECT_TRUE(answers.empty());
}

TEST_F(DialogStackTest, AWaitingNoticeCannotBeDismissed)
{
    // The close button is asked for on purpose: a waiting notice has to leave it out all the same,
    // and the back key must do nothing.
    GenericDialog::showDialog(Dict::create(D::IS_WAITING, true, D::SHOW_CLOSE_BUTTON, true));
    seconds(1);
    pressKey(KeyCode::Escape);
    seconds(1);
    EXPECT_TRUE(Dialog::isShowing());
    EXPECT_FALSE(isShown("Option 1") || isShown("Sizer/Close"));
}

TEST_F(DialogStackTest, ARowsAnimationFallsBackNameByName)
{
    addType(R"({"key_name": "own", "template": "Daily/{0}/Bonus", "is_bundled": true,
                "animation": {"in_position": "left", "in_ease": "Wobbly"}})");
    const Shared<DialogType> own = DialogType::find("own");
    EXPECT_EQ(own->getAnimInPos(), Dialog::AnimPos::LEFT);
    // The row gives no out position and gets TOP, while the generic row has BOTTOM, so the gap is
    // not filled from the generic row.
    EXPECT_EQ(own->getAnimOutPos(), Dialog::AnimPos::TOP);
    EXPECT_EQ(DialogType::find("generic")->getAnimOutPos(), Dialog::AnimPos::BOTTOM);
    EXPECT_EQ(timesLogged("Invalid anim ease text in Dialog Type: WOBBLY"), 1);

    own->setThemePath("gold");
    // The first theme stays: once gold has been set, silver changes nothing in the path.
    own->setThemePath("silver");
    EXPECT_EQ(own->resourcePath(), "Features/Daily/gold/Bonus");
}

// The clean-up that follows a dialog off the stack comes once the frame has destroyed it: before, it ran while the
// dialog's widgets still held their pictures, which then stayed loaded until some later screen cleaned up.
TEST_F(DialogStackTest, AClosedDialogsOwnPicturesGoInTheFrameThatTakesItOff)
{
    const Ref<DialogBase> dialog = open("pictured");
    // A Ref does not count as an owner, so it can watch the picture without keeping it loaded. The
    // Shared that found it lives only in the inner block; had it lasted longer, the count would be
    // 3 and the picture could not go.
    Ref<Texture> picture;
    {
        const Shared<Texture> found = Texture::find("art/pick_jackpot");
        picture = found;
        const Ref<TextureWidget> art = spawn<TextureWidget>();
        art->transform()->setParent(dialog->sceneObject()->transform());
        art->setMainTexture(found);
    }
    seconds(0.5);
    ASSERT_EQ(picture.lifetime()->owners, 2) << "only the dialog's widget and the named pictures hold it";

    Dialog::close(dialog);
    waitFor("the dialog to go", [] { return !Dialog::isShowing(); });
    // No frame runs between the end of the wait and this check, so a clean-up that came any later
    // would fail it.
    EXPECT_FALSE(picture);
}

TEST_F(DialogStackTest, ImagesArriveInOrderAndAFailureAbortsOnlyWhenAsked)
{
    expectError("Could not download background texture");
    expectError("passed empty textureUrl at index 2");
    allowError("nowhere.png");
    // One path that fails, one that works and one that is empty, so a single list covers all three
    // outcomes.
    const List<std::string> paths{"nowhere.png", "xpromo/pqn/DialogBG.png", ""};
    const Held<Dialog> stack = Dialog::instance();

    // The last argument makes a failed picture cancel the dialog, so nothing opens and no answer
    // is noted. The second call leaves it out and gets its dialog despite the same failures.
    stack->showDialogAfterDownloadingTextures("generic", paths, message("aborted"), true);
    waitFor("the downloads", [&] { return !stack->isDownloadingTexture(); });
    expectIdle();

    stack->showDialogAfterDownloadingTextures("generic", paths, message("shown"));
    waitFor("the dialog", [] { return Dialog::isShowing(); });
    // Pictures keep the index of their path even when an earlier one failed: index 0 is null and
    // the good one is still at 1.
    const Shared<Texture> image = Dialog::current()->getDownloadedTexture(1);
    EXPECT_FALSE(Dialog::current()->getDownloadedTexture(0));
    ASSERT_TRUE(stack->findStreamedTexture(image));
    EXPECT_EQ(stack->findStreamedTexture(image)->useCount, 1);

    closeDialogs();
    // The test still holds the picture, so this checks that the stack has dropped its record of
    // it, not that the picture is unloaded.
    EXPECT_FALSE(stack->findStreamedTexture(image));
}

TEST_F(DialogStackTest, ToastersWaitForDialogsAndFollowOneAnother)
{
    const auto spawner = SceneObject::create();
    open("covering");
    // This toaster is tied to an object that is destroyed before the dialog closes, so it must not
    // appear at all.
    ToasterManager::addToaster(ToasterType::GENERIC, Dict::create(D::TITLE, "Stale"), spawner);
    ToasterManager::addToaster(ToasterType::GENERIC, Dict::create(D::TITLE, "Second toast"), nullptr, 5);
    // Added last but expected first: the toaster queued with 1 goes ahead of the one queued with
    // 5.
    ToasterManager::addToaster(ToasterType::GENERIC, Dict::create(D::TITLE, "First toast"), nullptr, 1);
    destroy(spawner);
    seconds(10);
    EXPECT_FALSE(isShown("Generic Toaster"));

    closeDialogs();
    waitFor("a toaster", [] { return isShown("Generic Toaster"); });
    EXPECT_EQ(textOf("Generic Toaster"), "First toast");
    seconds(1);
    screenshot("toaster.png");
    // The first toaster is ended by a tap, the second is left to run out by itself, so both ways
    // of clearing the queue are covered.
    tap("Generic Toaster");
    waitForText("Second toast");
    waitFor("its lifetime to end", [] { return !isShown("Generic Toaster"); });
    EXPECT_TRUE(ToasterManager::instance()->queue.empty());
}

TEST_F(DialogStackTest, AToasterInPlaceStaysWithinTheScreenWhenItsShapeChanges)
{
    ToasterManager::addToaster(ToasterType::GENERIC, Dict::create(D::TITLE, "Lucky Surprise charm activated!"));
    waitFor("a toaster", [] { return isShown("Generic Toaster"); });
    seconds(1);
    // Goes from one screen shape to the other and back with the toaster in place, so it has to be
    // placed anew after each change and not only when it opens.
    for (const PixelSize size : {PixelSize{1024, 768}, PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        Screen::setSize(size);
        frames(3);
        const Ref<SceneObject> panel = find("Generic Toaster/Panel");
        const Bounds bounds = WidgetExt::screenBounds(WidgetExt::getEventCamera(panel), panel, false);
        EXPECT_GE(bounds.min().x, 0) << size.width << "x" << size.height;
        EXPECT_LE(bounds.max().x, size.width) << size.width << "x" << size.height;
        EXPECT_GE(bounds.min().y, 0) << size.width << "x" << size.height;
        EXPECT_LE(bounds.max().y, size.height) << size.width << "x" << size.height;
    }
    Screen::setSize({1280, 720});
}

TEST_F(DialogStackTest, SwitchingAlertsOffDropsOnlyTheJackpotNotices)
{
    // The pause keeps both toasters in the queue, so that they can be counted after the alerts go
    // off.
    ToasterManager::setPaused(true);
    ToasterManager::addToaster(ToasterType::VIP_PROGRESSIVE);
    ToasterManager::addToaster(ToasterType::GENERIC, Dict::create(D::TITLE, "Kept"));
    ToasterManager::setPlayerAlertsOn(false);
    seconds(10);
    EXPECT_EQ(ToasterManager::instance()->queue.count(), 1);
    ToasterManager::setPaused(false);
    waitForText("Kept");
}

// A start or a return shows one dialog by itself: the prompts that come unasked wait for later returns, one at each,
// and behind what the player is owed, which never waits; a prompt that an answer brings opens at once.
TEST_F(DialogStackTest, AnArrivalShowsOneUnaskedPromptAndNeverHoldsBackWhatThePlayerIsOwed)
{
    for (const char* key : {"news", "more_news", "follow_up"})
        addType(formatText(R"({{"key_name": "{0}", "template": "Generic Dialog", "is_arrival_prompt": true}})", key)
                .c_str());
    const auto prompt = [this](const std::string& key) { ToDoList::addDialog(key, message(key)); };
    // Its answer brings another prompt, which is the player's.
    const Shared<Dict> news = message("news");
    // Fetched before the slot is overwritten and copied into the new delegate, so the answer is
    // still noted, and noted before the follow-up is queued.
    const auto noteNews = news->get<DialogBase::AnswerDelegate>(D::CALLBACK);
    news->set(D::CALLBACK, DialogBase::AnswerDelegate([&, noteNews](Shared<Dict> args) {
        noteNews(args);
        prompt("follow_up");
    }));

    // All come while the lobby is still loading, as a start's do.
    ToDoList::ToDoListDelegate loading = [](Shared<Dict>) {};
    // The function does nothing and does not take itself off the list, so it holds the queue until
    // it is removed below. The dialogs gather behind it, and the prize, queued last, has to
    // overtake the two prompts.
    ToDoList::addFunction(loading);
    ToDoList::beginArrival();
    ToDoList::addDialog("news", news);
    prompt("more_news");
    GenericDialog::showDialog(message("prize"));
    ToDoList::removeFunction(loading);
    seconds(1);
    EXPECT_EQ(shownTitle(), "prize") << "What the player is owed comes first, and is the arrival's dialog.";
    pressKey(KeyCode::Escape);
    seconds(1);
    GenericDialog::showDialog(message("level up"));
    seconds(1);
    EXPECT_EQ(shownTitle(), "level up") << "Nothing owed waits for a later arrival.";
    pressKey(KeyCode::Escape);
    expectIdle();
    EXPECT_EQ(answers, (List<std::string>{"prize=no", "level up=no"}));
    EXPECT_FALSE(ToDoList::hasUnstartedTask()) << "What waits for a later arrival holds up nothing of this one.";
    EXPECT_TRUE(ToDoList::isDialogQueued("news"));

    ToDoList::beginArrival();
    seconds(1);
    ASSERT_EQ(shownTitle(), "news");
    pressKey(KeyCode::Escape);
    seconds(1);
    EXPECT_EQ(shownTitle(), "follow_up") << "What a dialog's answer brings comes after it.";
    pressKey(KeyCode::Escape);
    seconds(1);
    // The follow-up opened although it is an arrival prompt itself, but "more_news" was not
    // brought by an answer and stays queued.
    EXPECT_FALSE(Dialog::isShowing());

    ToDoList::beginArrival();
    seconds(1);
    EXPECT_EQ(shownTitle(), "more_news") << "The one that waited comes at the next arrival.";
    pressKey(KeyCode::Escape);
    expectIdle();
}

// The lobby's own dialogs do not follow the player into a machine, however the lobby is left (here as the developer's
// panel leaves it, with a dialog open): one that is the lobby's alone closes, and the prompts still to come, queued or
// with their pictures on the way, wait for the next visit. What the player is owed comes wherever they are.
TEST_F(DialogStackTest, LeavingTheLobbyForAMachineEndsWhatIsTheLobbysAlone)
{
    addType(R"({"key_name": "news", "template": "Generic Dialog", "is_arrival_prompt": true})");
    const Shared<Dict> lobbyOnly = message("lobby only");
    lobbyOnly->set(D::IS_LOBBY_ONLY_DIALOG, true);
    GenericDialog::showDialog(lobbyOnly);
    seconds(1);
    ASSERT_EQ(shownTitle(), "lobby only");
    // The prompt and the prize are both queued behind the open dialog, so the move to the machine
    // finds one of each kind still waiting.
    ToDoList::addDialog("news", message("news"));
    GenericDialog::showDialog(message("prize"));
    LobbyGame::sneakPreviewGame = LobbyGame::find("kite01");
    // The preview needs a game and a running period, so the range began ten seconds ago and has an
    // hour to go.
    LoLa::sneakPreviewTimeRange =
        makeShared<GameTimerRange>(GameTimer::currentTime() - 10, GameTimer::currentTime() + 3600);
    SneakPreviewMOTD::showDialog("");

    openMachineForGood(server, "orchard01");
    server.prepareMachine("orchard01");
    // Enters the machine without a tap on its lobby entry. The server has been given the machine's
    // data beforehand, and the game is set before the load that goes to it.
    GameState::pushGame(LobbyGame::find("orchard01"));
    Loading::show(Loading::LoadingTransactionTarget::GAME);
    Glb::loadGame();
    waitFor("the machine", [] { return Scenes::currentName() == Glb::GAME_SCENE && !Loading::isLoading(); });
    seconds(2);
    EXPECT_EQ(shownTitle(), "prize");
    pressKey(KeyCode::Escape);
    seconds(3);
    EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey() << " followed the player from the lobby";
    // The lobby's dialog was closed by code and so has an empty answer, the prize by the back key.
    // The prompt has no entry because it did not open.
    EXPECT_EQ(answers, (List<std::string>{"lobby only=", "prize=no"}));

    returnToLobby();
    seconds(2);
    List<std::string> shown;
    // An arrival brings one prompt, so each pass closes a dialog and begins another arrival. Four
    // passes at most keep the loop finite, and the check below accepts the prompts in either
    // order.
    for (int i = 0; i < 4 && Dialog::isShowing(); ++i) {
        shown.push_back(Dialog::currentTypeKey());
        pressKey(KeyCode::Escape);
        seconds(1);
        ToDoList::beginArrival();
        seconds(1);
    }
    EXPECT_TRUE(shown.contains("news") && shown.contains("sneak_preview_motd")) << "They wait for the lobby.\n"
                                                                                << ToDoList::printQueue();
}

// A press made as a prompt slides in closes it once it stands. One made as a dialog that the player is owed slides in
// does not: it stands until a press made once it shows, so that a prize is never gone before it was seen.
TEST_F(DialogStackTest, TheBackKeyPressedAsAPromptSlidesInClosesItOnceItStandsButNotAPrize)
{
    addType(R"({"key_name": "early_news", "template": "Generic Dialog", "is_arrival_prompt": true})");
    ToDoList::addDialog("early_news", message("early"));
    // Waits for a moment when the dialog is both present and moving, so that the key press falls
    // within the slide.
    waitFor("the prompt's slide-in", [] { return Dialog::isShowing() && Dialog::isAnimating(); });
    pressKey(KeyCode::Escape);
    expectIdle();
    EXPECT_EQ(answers, (List<std::string>{"early=no"}));

    GenericDialog::showDialog(message("prize"));
    waitFor("the prize's slide-in", [] { return Dialog::isShowing() && Dialog::isAnimating(); });
    pressKey(KeyCode::Escape);
    // Time enough for the slide to end, so a press that had been remembered would have closed the
    // prize by now. The second press comes when it stands and does close it.
    seconds(2);
    EXPECT_EQ(shownTitle(), "prize") << "A press made before the prize stood closed it";
    pressKey(KeyCode::Escape);
    expectIdle();
    EXPECT_EQ(answers, (List<std::string>{"early=no", "prize=no"}));
}

} // namespace

} // namespace casino
