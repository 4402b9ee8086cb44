/*
 * Drives the whole lobby the way a player would, with taps, drags, wheel turns and the back key,
 * and reads the result from live widgets, scroll positions and screen areas. Most tests enter the
 * lobby through the fixture, which starts the game, closes the greeting dialogs and lets the
 * picture settle. Tests that need a known list serve copied machines first, because the lobby
 * builds its list from those tables as it starts. Input takes effect as frames run, so each
 * gesture is followed by frames or seconds before the checks. The last test skips the running game
 * and exercises the layout of pinned options directly.
 */
#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/PageScroller.h"
#include "dialogs/toasters/ToasterManager.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/promotions/carousel/LobbyCarousel.h"
#include "features/quests/PathToRichesUI.h"
#include "lobby/Lobby3DEnvironmentJXT.h"
#include "lobby/LobbyCurtainsTransition.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/MainLobbyMVL.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/data/Pinned.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/options/LobbyOptionButtonLockable.h"
#include "lobby/options/LobbyOptionButtonMultiProgressiveJXT.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "platform/base/Format.h"
#include "platform/input/RawInput.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/UiCamera.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "services/identity/SocialMember.h"
#include "slots/display/ProgressiveJackpot.h"
#include "tests/lobby/MVLLobby.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenRows.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

#include <algorithm>

namespace casino {
namespace {

/// Can fill the lobby with copies of one machine, named "copy1" and so on, each of which unlocks at its number.
class LobbyTest : public GameTest {
protected:
    // Registers each copy in three places under the same key: the server's machine table, the
    // machine resource and the slot resource map. Call it before enterLobby, as every test here
    // does. The overrides are JSON keyed by copy name, and a copy they don't name keeps the source
    // record apart from its unlock level.
    void serveCopies(int count, const std::string& lobbyOverrides = "{}")
    {
        const DataNode overrides = DataNode::parse(lobbyOverrides);
        DataNode games = DataNode::array();
        DataNode tables;
        for (int number = 1; number <= count; ++number) {
            const std::string key = formatText("copy{0}", number);
            DataNode record = *Resources::data("machines/orchard01/machine");
            record["lobby"]["unlock_level"] = number;
            // Merged into the record's "lobby" node, so an override is written without that level:
            // {"copy6": {"pin_column": 2}} ends up as copy6's lobby.pin_column.
            if (overrides.has(key))
                record["lobby"].merge(overrides[key]);
            tables["machines"][key] = record;
            Resources::put("machines/" + key + "/machine", record);
            games.push(DataNode::object({{"game_key", key}, {"base_game", "machines/" + key + "/base_game"}}));
        }
        // Puts a map that names just the copies, which is why a test can compare the listed keys
        // with an exact list.
        Resources::put("Data/slot_resource_map", DataNode::object({{"games", games}}));
        // The themed lobby's portal would take a pin of its own.
        tables["login"]["irka"]["challenge_voz"]["enabled"] = "false";
        server.overrideTables(tables);
    }

    // Dialogs that greet the player would take the first tap or drag, so they are closed before a
    // test gets control. The extra second lets the lobby come to rest, so positions read
    // afterwards are stable.
    void enterLobby()
    {
        startToLobby();
        closeDialogs();
        seconds(1);
    }

    // Goes from the key to the lobby's option and from there to the button that draws it. Neither
    // step is checked, so the key must belong to a machine that is listed at that moment. Ask
    // again after the lobby has been rebuilt, since the new one has its own buttons.
    static Ref<LobbyOptionButtonLockable> tile(const std::string& key)
    {
        return LobbyOption::activeGameOption(key)->button.as<LobbyOptionButtonLockable>();
    }

    /// The machines of the list, in order.
    static List<std::string> listedKeys()
    {
        List<std::string> keys;
        for (const auto& item : MainLobby::jxt()->scroller->itemMap) {
            // The list also carries options without a game. They are skipped, so index 0 is the
            // first machine and not the first item.
            if (const auto option = item->data.as<Shared<LobbyOption>>(); option->game)
                keys.push_back(option->name);
        }
        return keys;
    }

    // Screen y grows upwards, so the finger travels up half the screen height and brings lower
    // rows into view. The three seconds let the glide after the lift run out; a position read
    // earlier would still be changing.
    void dragListUp()
    {
        const float middle = Screen::width() * 0.4f;
        drag({middle, Screen::height() * 0.3f}, {middle, Screen::height() * 0.8f});
        seconds(3);
    }
};

// Runs the curtains by themselves, outside a real lobby change. Closed means that the first child
// of either side stands at the x of the curtain object. Opening must also destroy the object: the
// reference is constant, so it can turn false only when its target is gone.
TEST_F(LobbyTest, CurtainsMeetInTheMiddleAndGoOnceOpen)
{
    enterLobby();
    const Ref<SceneObject> object = instantiate(Templates::load("lobby/mvl/curtains"));
    const auto curtains = object->component<LobbyCurtainsTransition>();
    RoutineRunner::instance()->startRoutine(curtains->closeCurtains());
    seconds(1);
    for (const Ref<SceneObject>& side : object->children())
        EXPECT_NEAR(side->children()[0]->transform()->position().x, object->transform()->position().x, 0.001);
    screenshot("lobby_curtains.png");

    RoutineRunner::instance()->startRoutine(curtains->openCurtains());
    seconds(1);
    EXPECT_FALSE(object);
}

// The back key in the lobby asks whether to quit, and the question waits for an answer: the press that opened it is
// not also taken for one pressed while a dialog slides in, which closes that dialog once it stands. On a slow machine
// the question slides in for longer than the pause the key keeps between presses, when such a press is served.
TEST_F(LobbyTest, TheBackKeyAsksWhetherToQuitAndTheQuestionWaitsForAnAnswer)
{
    enterLobby();
    // Long frames stand in for the slow machine: at 0.15 seconds each, three seconds are just 20
    // frames.
    frameSeconds = 0.15;
    pressKey(KeyCode::Escape);
    // No key is pressed in this time, so a question that is gone afterwards was closed by the
    // first press.
    seconds(3);
    EXPECT_EQ(Dialog::currentTypeKey(), "generic") << "The question closed by itself, or never came";
    pressKey(KeyCode::Escape);
    EXPECT_TRUE(runUntil([] { return !Dialog::isShowing(); }, 5)) << "A second press leaves the question up";
}

// Feeds the sign three made-up jackpots and follows its flips through one full round and back to
// the first word. The sign has two header labels that take turns, so the label on the hidden side
// must be inactive at each check.
TEST_F(LobbyTest, AMultiProgressiveTileFlipsThroughItsThreeJackpots)
{
    enterLobby();
    const Shared<LobbyOption> option = LobbyOption::activeGameOption("orchard01");
    option->game->progressiveJackpots.clear();
    for (int count = 0; count < 3; ++count)
        option->game->progressiveJackpots.push_back(
            makeShared<ProgressiveJackpot>(makeShared<JSON>(formatText("{{\"key_name\": \"tier{0}\"}}", count))));
    const auto sign = instantiate(Templates::load("lobby/cabinet_multi_progressive"), MainLobby::jxt()->transform())
                          ->component<LobbyOptionButtonMultiProgressiveJXT>();
    // The checks fall 0.6, 2.6, 4.6 and 6.6 seconds after setup, so the sign has to flip once
    // between each pair of them.
    sign->setup(option);
    seconds(0.6);

    // Three words share two labels: MEDIUM is expected on label 0, LARGE on 1, GRAND on 0, then
    // MEDIUM on 1. The word therefore comes back on the other side from where it began.
    int side = 0;
    for (const std::string word : {"MEDIUM", "LARGE", "GRAND", "MEDIUM"}) {
        EXPECT_EQ(sign->headerLabels[side]->text(), word);
        EXPECT_TRUE(sign->headerLabels[side]->sceneObject()->isActiveSelf());
        side = 1 - side;
        EXPECT_FALSE(sign->headerLabels[side]->sceneObject()->isActiveSelf());
        seconds(2);
    }
    screenshot("lobby_multi_progressive.png");
}

// Covers the paged lobby, reached here by swapping it in after the normal one has started; from
// then on the test asks for mvl() instead of jxt(). Eighteen machines give the pager more than one
// page to turn.
TEST_F(LobbyTest, TheMVLLobbyPagesThroughItsMachinesAndOpensOne)
{
    serveCopies(18);
    enterLobby();
    swapInTheMVLLobby(*this);
    const Ref<PageScroller> pages = MainLobby::mvl()->pageScroller;
    // The lobby first stands on page 1 and comes to page 0 by itself once the dialogs are closed,
    // so both values are checked around that move.
    EXPECT_EQ(pages->page(), 1);
    closeDialogs();
    seconds(2);
    EXPECT_EQ(pages->page(), 0);
    screenshot("lobby_mvl.png");

    tap("Arrows/Right");
    seconds(1);
    EXPECT_EQ(MainLobby::pageBeforeGame, 1);
    // Back to the first page, where copy1's tile is; the tap below needs it on screen.
    tap("Arrows/Left");
    seconds(1);

    tap(tile("copy1")->sceneObject());
    seconds(5);
    EXPECT_FALSE(GameState::isMainLobby());
}

// Checks order, pins and locks from one set of overrides. By level the list would run copy1 to
// copy7. The inactive copy5 drops out, copy6 takes the second place because of pin column 2, and
// copy7, pinned at 40 in a far shorter list, ends up last.
TEST_F(LobbyTest, ListsMachinesByUnlockLevelWithPinsInPlace)
{
    serveCopies(7, R"({"copy6": {"pin_column": 2, "feature": "mystery_gift"}, "copy7": {"pin_column": 40},
        "copy3": {"unlock_mode": "Sneak_Preview->coming_soon"}, "copy5": {"game": {"is_active": false}}})");
    enterLobby();
    screenshot("lobby.png");

    EXPECT_EQ(listedKeys(), (List<std::string>{"copy1", "copy6", "copy2", "copy3", "copy4", "copy7"}));
    EXPECT_TRUE(tile("copy1")->screenTexture);
    EXPECT_FALSE(tile("copy1")->unlockLockParent->isActive());
    // Comes from copy2, which unlocks at level 2. copy3 is marked as coming soon, so it shows that
    // text in place of a lock even though its level is above the player's.
    EXPECT_TRUE(showsText("LEVEL 2"));
    EXPECT_TRUE(showsText("COMING SOON"));
    EXPECT_FALSE(tile("copy3")->unlockLockParent->isActive());
}

// A tap on a locked tile may answer with a dialog but must not leave the lobby. Raising the level
// then has to open the tile in place, without the lobby being rebuilt.
TEST_F(LobbyTest, LockedMachineOpensAtItsLevel)
{
    serveCopies(3);
    enterLobby();
    tap(tile("copy2")->sceneObject());
    closeDialogs();
    EXPECT_TRUE(GameState::isMainLobby());
    // Looks for the next machine above the given level: after 1 comes copy2, and after 3, the
    // highest level served, there is none.
    EXPECT_EQ(LobbyGame::getNextUnlocked(1)->keyName, "copy2");
    EXPECT_FALSE(LobbyGame::getNextUnlocked(3));

    // The level is raised first and the unlocking is run by hand, so the player's own state and
    // the opened machines agree. At level 2 copy2 loses its lock and copy3 keeps its own.
    SlotsPlayer::instance()->socialMember->experienceLevel = 2;
    LobbyGame::unlockGamesForLevel(2, true);
    EXPECT_FALSE(tile("copy2")->unlockLockParent->isActive());
    EXPECT_TRUE(tile("copy3")->unlockLockParent->isActive());
}

// Two long drags must neither open a machine nor be forgotten when the lobby is built anew. The
// scroll value is 1 at the top and 0 at the end, so staying below 0.9 proves that the list really
// left its top.
TEST_F(LobbyTest, DragScrollsWithoutLaunchingAndThePlaceIsKept)
{
    serveCopies(60);
    enterLobby();
    dragListUp();
    dragListUp();
    EXPECT_TRUE(GameState::isMainLobby());
    const float place = MainLobby::jxt()->scroller->normalizedScroll();
    EXPECT_LT(place, 0.9f);
    screenshot("lobby-scrolled.png");

    // Replaces the lobby without a trip through a machine: the old one is cleaned up by hand, the
    // first-visit flag is lowered so that this counts as a return, and a new lobby is requested.
    // The scroller is then fetched again because the earlier one belonged to the old lobby.
    MainLobby::jxt()->cleanupBeforeDestroy();
    MainLobby::isFirstTime = false;
    MainLobby::refresh(nullptr);
    reachLobby();
    EXPECT_NEAR(MainLobby::jxt()->scroller->normalizedScroll(), place, 0.001f);
}

// A drag belongs to the area it began on, whichever way it goes. Begun on the carousel it takes the slide sideways and
// leaves the rows where they are; lifted, it turns the slide unless it went more up than across, which snaps the slide
// back. Begun on the rows it scrolls them by the finger's upright travel, however little that is, and turns no slide.
TEST_F(LobbyTest, ADragFollowsTheAreaItBeganOnOverTheCarouselAndTheRows)
{
    serveCopies(60);
    enterLobby();
    const Ref<ListScroller> rows = MainLobby::jxt()->scroller;
    const Ref<LobbyCarousel> carousel = LobbyCarousel::instance();
    ASSERT_TRUE(carousel && carousel->pageScroller);
    const Ref<PageScroller> slides = carousel->pageScroller;
    ASSERT_GT(slides->maxPage(), 3) << "the carousel has slides to turn";
    const Ref<SceneObject> strip = carousel->sceneObject()->find("Strip");
    const Ref<SceneObject> picture = tile(listedKeys()[1])->sceneObject()->find("Body/Case");

    constexpr float pi = 3.14159265f;
    // Angles are measured from straight left towards straight up, so 0 is a sideways drag and 90
    // an upright one.
    struct Case {
        const char* over;
        float degrees;
        bool turnsTheSlide;
    };
    // The cases at 40 and 50 degrees stand on either side of the even split. Of 160 pixels, 40
    // degrees gives about 123 across and 103 up, which turns the slide; 50 degrees swaps the two,
    // and it snaps back.
    for (const Case& drag :
        {Case{"carousel", 0, true}, Case{"carousel", 30, true}, Case{"carousel", 40, true}, Case{"carousel", 50, false},
            Case{"carousel", 70, false}, Case{"carousel", 90, false}, Case{"rows", 0, false}, Case{"rows", 25, false},
            Case{"rows", 40, false}, Case{"rows", 55, false}, Case{"rows", 90, false}}) {
        SCOPED_TRACE(formatText("{0} at {1} degrees", drag.over, drag.degrees));
        const bool isOverCarousel = std::string(drag.over) == "carousel";
        // Each case starts with the list at its top and the carousel stopped, so a turn the
        // carousel makes by itself is not counted as the drag's. The baselines are read after the
        // second in which both settle.
        rows->setNormalizedScroll(1);
        carousel->stopCarousel();
        seconds(1);
        const float listAt = rows->scrollPos();
        const int slide = slides->scrollPos();
        const float slideX = slides->transform()->localPosition().x;

        // Leftwards and up the screen, 160 pixels long, in steps.
        const Vec2 from = screenPointOf(isOverCarousel ? strip : picture);
        // For example, 30 degrees gives (-0.87, 0.5): the full drag goes about 139 pixels left and
        // 80 up.
        const Vec2 way{-std::cos(drag.degrees * pi / 180), std::sin(drag.degrees * pi / 180)};
        RawInput::injectTouchDown(from);
        frames();
        for (int step = 1; step <= 10; ++step) {
            RawInput::injectTouchMove(from + way * (16.0f * step));
            frames();
        }
        // The travel is taken from the input layer while the finger is still down and divided by
        // the pixel factor, which puts it in the units of the scroll positions it is compared
        // with.
        const float across = TouchInput::dragDistanceX() / WidgetExt::pixelFactor();
        const float upright = TouchInput::dragDistanceY() / WidgetExt::pixelFactor();
        const float slideMoved = slides->transform()->localPosition().x - slideX;
        if (isOverCarousel) {
            // A held slide goes at most one page spacing either way, so the expected travel is
            // clamped before the comparison.
            EXPECT_NEAR(slideMoved, std::clamp(across, -slides->pageSpacing(), slides->pageSpacing()), 1)
                << "the slide follows the finger's sideways travel";
            EXPECT_EQ(rows->scrollPos(), listAt) << "the rows stay";
        } else {
            EXPECT_EQ(slideMoved, 0) << "the slide stays";
            EXPECT_NEAR(rows->scrollPos() - listAt, upright, 1) << "the rows follow the finger's upright travel";
        }
        RawInput::injectTouchUp(from + way * 160.0f);
        frames();
        seconds(1);

        // Over the rows the glide may add to the travel but not take from it, hence a lower bound.
        // A drag at 0 degrees has no upright travel and skips this check.
        if (isOverCarousel)
            EXPECT_EQ(rows->scrollPos(), listAt) << "the rows stay once the finger is lifted";
        else if (upright > 0)
            EXPECT_GE(rows->scrollPos() - listAt, upright - 1) << "and glide on from there";
        EXPECT_EQ(slides->scrollPos() != slide, drag.turnsTheSlide) << "from slide " << slide;
        if (!drag.turnsTheSlide)
            EXPECT_NEAR(slides->transform()->localPosition().x, slideX, 0.5f) << "the slide snapped back";
        EXPECT_TRUE(GameState::isMainLobby()) << "a drag opens no machine";
    }
}

// A finger that has moved the rows or turned the carousel taps nothing when it is lifted, however short its way: it
// opens no machine and runs no slide's action.
TEST_F(LobbyTest, AShortDragThatMovesTheRowsOrTheCarouselTapsNothing)
{
    serveCopies(60);
    enterLobby();
    const Ref<ListScroller> rows = MainLobby::jxt()->scroller;
    const Ref<LobbyCarousel> carousel = LobbyCarousel::instance();
    ASSERT_TRUE(carousel && carousel->pageScroller);
    struct Case {
        Ref<SceneObject> over;
        Vec2 way;
    };
    // The rows get 30 pixels mostly upwards and the carousel 32 mostly to the left. The 2 pixels
    // on the other axis keep the paths from being perfectly straight.
    for (const Case& drag :
        {Case{tile(listedKeys()[0])->sceneObject(), {2, 30}}, Case{carousel->sceneObject()->find("Strip"), {-32, 2}}}) {
        SCOPED_TRACE(drag.over->path());
        rows->setNormalizedScroll(1);
        carousel->stopCarousel();
        seconds(1);
        const float listAt = rows->scrollPos();
        const int slide = carousel->pageScroller->scrollPos();
        const Vec2 from = screenPointOf(drag.over);
        // The loop variable hides the fixture's drag method, so the call goes through this.
        this->drag(from, from + drag.way, 6);
        seconds(1);
        // Stops the test here if a machine opened, because the lines below read a list that would
        // be gone with its lobby.
        ASSERT_TRUE(rows && GameState::isMainLobby() && GameState::gameKey().empty()) << "a machine opened";
        EXPECT_TRUE(rows->scrollPos() != listAt || carousel->pageScroller->scrollPos() != slide) << "nothing moved";
        EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey() << " opened";
    }
}

// Ties wheel notches to distances: the position grows by a quarter of the visible size per notch
// downwards, while the normalized value falls from its top.
TEST_F(LobbyTest, TheMouseWheelScrollsTheListUnderIt)
{
    serveCopies(60);
    enterLobby();
    const Ref<ListScroller> scroller = MainLobby::jxt()->scroller;
    const float top = scroller->normalizedScroll();
    const float topPlace = scroller->scrollPos();
    // Over a machine's picture, which takes no touch of its own.
    RawInput::injectTouchMove({Screen::width() * 0.5f, Screen::height() * 0.42f});
    RawInput::injectScroll({0, -2});
    frames(3);
    const float scrolled = scroller->normalizedScroll();
    EXPECT_NEAR(scroller->scrollPos() - topPlace, scroller->visibleSize() / 2, 1)
        << "A notch moves a quarter of the view.";
    EXPECT_LT(scrolled, top) << "Turning the wheel towards the player shows the machines below.";

    RawInput::injectScroll({0, 1});
    frames(3);
    EXPECT_GT(scroller->normalizedScroll(), scrolled);
    // Forty notches are worth ten views, far more than was scrolled, so the list must stop at its
    // edge instead of running past it.
    RawInput::injectScroll({0, 40});
    frames(3);
    EXPECT_NEAR(scroller->normalizedScroll(), top, 0.001f) << "The list stops at its top.";
    EXPECT_TRUE(GameState::isMainLobby());
}

// The carousel is meant to move as one piece with the rows. The test measures the distance between
// it and the first machine at the top and expects the same distance after two notches of the
// wheel.
TEST_F(LobbyTest, TheCarouselScrollsAwayWithTheMachinesBelowIt)
{
    serveCopies(60);
    enterLobby();
    const Ref<Transform> carousel = find("Carousel")->transform();
    const Ref<Transform> firstRow = tile(listedKeys()[0])->transform();
    const float gap = carousel->position().y - firstRow->position().y;
    EXPECT_GT(gap, 0) << "the carousel heads the list";
    screenshot("lobby-top.png");

    RawInput::injectTouchMove({Screen::width() * 0.5f, Screen::height() * 0.6f});
    RawInput::injectScroll({0, -2});
    seconds(1);
    screenshot("lobby-wheeled.png");
    EXPECT_GT(firstRow->position().y, carousel->position().y - gap - 0.001f) << "the machines moved up";
    EXPECT_NEAR(carousel->position().y - firstRow->position().y, gap, 0.001f) << "and the carousel with them";
}

// Every row that shows between the bars has its tiles from the frame it comes into view, however the list moves: the
// hall above the list's window, where the carousel stands at the top, shows rows too.
TEST_F(LobbyTest, EveryRowBetweenTheBarsIsDrawnTheFrameItComesIntoView)
{
    serveCopies(60);
    enterLobby();
    const Ref<ListScroller> list = MainLobby::jxt()->scroller;
    const Ref<Camera> camera = UiCamera::cameraShowing(*list->sceneObject());
    const Ref<SceneObject> topBar = Overlay::instance()->top->sceneObject()->find("Background");
    const Ref<SceneObject> bottomBar = MainLobby::jxt()->bottom->find("Bar/Trim");
    ASSERT_TRUE(camera && topBar && bottomBar);
    // Counts the items examined, so that an empty list cannot pass as a list without bare rows.
    int checks = 0;
    // Reports a row that has no panel although part of it lies between the bars. With the top
    // bar's lower edge at 650 and the bottom bar's upper edge at 80, a row from 100 down to -60
    // shows min(100, 650) - max(-60, 80) = 20 pixels. Up to one pixel is let pass as rounding.
    const auto expectShownRowsDrawn = [&](const std::string& how) {
        const float under = screenRowsOf(topBar).low;
        const float over = screenRowsOf(bottomBar).high;
        for (const auto& item : list->itemMap) {
            const Ref<Transform> at = list->transform();
            // An item's x and y mark its upper edge in the list's own space, so the foot is y less
            // the height. Both go through the world to the screen, where the bars are measured.
            const float top = camera->worldToScreenPoint(at->toWorld({item->x, item->y, 0})).y;
            const float foot = camera->worldToScreenPoint(at->toWorld({item->x, item->y - item->size.y, 0})).y;
            ++checks;
            if (!item->panel && std::min(top, under) - std::max(foot, over) > 1) {
                ADD_FAILURE() << item->data.as<Shared<LobbyOption>>()->name << " shows "
                              << std::min(top, under) - std::max(foot, over) << " px of bare hall, " << how;
                // Leaves this check, not the test: one bare row is reported per call and the
                // movement goes on.
                return;
            }
        }
    };

    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{720, 1280}}) {
        SCOPED_TRACE(formatText("{0}x{1}", size.width, size.height));
        Screen::setSize(size);
        frames(3);
        const Vec2 overRows{Screen::width() * 0.5f, Screen::height() * 0.45f};
        // The wheel one notch at a time down to the end and back, from a few places between two notches.
        for (const float start : {0.0f, 0.3f, 0.55f}) {
            list->setNormalizedScroll(1);
            list->setScroll(list->scrollPos() + start * list->visibleSize());
            // The list was placed by a jump, not by input, so its panels are brought up to date by
            // hand before the first check.
            list->refreshPanels();
            frames();
            RawInput::injectTouchMove(overRows);
            for (const float notch : {-1.0f, 1.0f}) {
                for (int turned = 0; turned < 40; ++turned) {
                    RawInput::injectScroll({0, notch});
                    // Exactly one frame per notch; with more, a row that got its tiles a frame
                    // late would go unnoticed.
                    frames();
                    expectShownRowsDrawn(formatText("{0} notches {1}", turned + 1, notch < 0 ? "down" : "up"));
                }
            }
        }
        // A finger that drags the rows slowly, resting on the way.
        for (const float way : {-1.0f, 1.0f}) {
            // A finger moving down needs rows above to bring in, so it starts from the end of the
            // list; one moving up starts from the top.
            list->setNormalizedScroll(way < 0 ? 0 : 1);
            list->refreshPanels();
            frames();
            for (int stroke = 0; stroke < 6; ++stroke) {
                // A stroke is 30 steps of 8 pixels, 240 in all. On the 720-pixel-high screen it
                // runs from 252 down to 12 or from 468 up to 708, so the finger stays on the
                // screen.
                const Vec2 from{overRows.x, Screen::height() * (way < 0 ? 0.35f : 0.65f)};
                RawInput::injectTouchDown(from);
                frames();
                for (int step = 1; step <= 30; ++step) {
                    RawInput::injectTouchMove(from + Vec2{0, way * 8.0f * step});
                    // Every fifth step holds the finger still for four frames, so the rows are
                    // checked after a rest as well as in motion.
                    frames(step % 5 == 0 ? 4 : 1);
                    expectShownRowsDrawn(
                        formatText("stroke {0}, {1} px {2}", stroke, 8 * step, way < 0 ? "down" : "up"));
                }
                RawInput::injectTouchUp(from + Vec2{0, way * 240.0f});
                frames();
                // Lifting the finger leaves the list gliding, and rows that come in during those
                // 40 frames are held to the same rule.
                for (int glide = 0; glide < 40; ++glide) {
                    frames();
                    expectShownRowsDrawn(formatText("gliding after stroke {0}", stroke));
                }
            }
        }
    }
    EXPECT_GT(checks, 1000);
}

// A drag begun on the rows anywhere between the bars scrolls them, from just above the bottom bar to just under the
// top bar, where a row scrolling by shows too.
TEST_F(LobbyTest, ADragBegunAnywhereBetweenTheBarsScrollsTheRows)
{
    serveCopies(60);
    enterLobby();
    const Ref<ListScroller> list = MainLobby::jxt()->scroller;
    const Ref<SceneObject> topBar = Overlay::instance()->top->sceneObject()->find("Background");
    const Ref<SceneObject> bottomBar = MainLobby::jxt()->bottom->find("Bar/Trim");
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{720, 1280}}) {
        Screen::setSize(size);
        frames(3);
        const float under = screenRowsOf(topBar).low;
        const float over = screenRowsOf(bottomBar).high;
        // Three pixels inside either bar and half way between them. From the highest start the
        // finger ends well past the bar's lower edge, and the rows must follow it all the same.
        for (const float y : {over + 3, (over + under) / 2, under - 3}) {
            for (const float x : {Screen::width() * 0.1f, Screen::width() * 0.5f, Screen::width() * 0.9f}) {
                SCOPED_TRACE(formatText("{0}x{1} at {2}, {3}", size.width, size.height, x, y));
                // Half way down, so the list has room to move and an end stop cannot be mistaken
                // for a dead spot.
                list->setNormalizedScroll(0.5f);
                seconds(0.3);
                const float before = list->scrollPos();
                drag({x, y}, {x, y + 60}, 8);
                // The finger goes 60 pixels; at least 50 of them, turned into list units, must
                // reach the rows.
                EXPECT_GT(list->scrollPos() - before, 50 / WidgetExt::pixelFactor()) << "the rows stood still";
                ASSERT_TRUE(GameState::isMainLobby() && !Dialog::isShowing()) << "the drag tapped a tile";
            }
        }
    }
}

// The end of the list shows the last row's play and lock plates above the bottom bar, however wide the screen.
TEST_F(LobbyTest, TheLastRowScrollsWhollyAboveTheBottomBar)
{
    // Ten machines leave a short last row, two of them locked.
    serveCopies(10);
    enterLobby();
    const Ref<ListScroller> scroller = MainLobby::jxt()->scroller;
    const Ref<SceneObject> barTop = MainLobby::jxt()->bottom->find("Bar/Trim");
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        SCOPED_TRACE(size.width);
        Screen::setSize(size);
        frames(2);
        RawInput::injectTouchMove({Screen::width() * 0.5f, Screen::height() * 0.5f});
        // Forty notches make ten views, more than ten machines can fill, so the list stands at its
        // end whatever the screen's shape.
        RawInput::injectScroll({0, -40});
        seconds(1);
        EXPECT_NEAR(scroller->normalizedScroll(), 0, 0.001f) << "the wheel reached the end";
        screenshot("lobby-end_" + std::to_string(size.width) + ".png");

        const float bar = screenRowsOf(barTop).high;
        for (const std::string key : {"copy9", "copy10"}) {
            const Span plate = screenRowsOf(tile(key)->unlockLockParent->find("Plate"));
            // An empty span would make the comparison with the bar meaningless, so the plate must
            // be drawn first.
            ASSERT_FALSE(plate.empty()) << key;
            EXPECT_GE(plate.low, bar) << key << "'s lock stands on the bar";
        }
        const Span tileRows = screenRowsOf(tile("copy10")->sceneObject()->find("Body/Case"));
        EXPECT_GE(tileRows.low, bar) << "the last tile is cut by the bar";
        // Returns to the top so that the next screen size has the whole way to scroll again.
        RawInput::injectScroll({0, 40});
        seconds(1);
    }
}

// A notice that slides in over the lobby, such as an activated charm's, hides none of the machines' PLAY buttons, none
// of the top bar's buttons, the path's below it included, neither of the carousel's arrows and none of its slides'
// titles while it shows, on either shape of screen: a charm's notice lay over the title of the charm's own slide.
TEST_F(LobbyTest, ALobbyToastHidesNoButtonAPlayerNeeds)
{
    enterLobby();
    // The path's button hangs below the top bar's right end once the player has reached it.
    Overlay::instance()->topJXT->pathToRichesUI->sceneObject()->setActive(true);
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
        const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
        SCOPED_TRACE(shape);
        Screen::setSize(size);
        ToasterManager::addToaster(ToasterType::GENERIC, Dict::create(D::TITLE, "DOUBLE XP CHARM ACTIVATED!"));
        waitFor("the toast", [] { return isShown("Generic Toaster"); }, 20);
        // The toast is still sliding when it first counts as shown; its area is measured once it
        // has come to rest.
        seconds(1);
        screenshot("lobby-toast_" + shape + ".png");
        const std::optional<Bounds> toast = screenAreaOf(find("Generic Toaster/Panel"));
        ASSERT_TRUE(toast);
        List<Ref<SceneObject>> buttons;
        for (const ShownPlayButton& play : shownPlayButtons())
            buttons.push_back(play.button);
        for (const Ref<ImageButton>& button :
            Overlay::instance()->top->sceneObject()->componentsInChildren<ImageButton>())
            buttons.push_back(button->sceneObject());
        for (const char* arrow : {"Left", "Right"})
            buttons.push_back(LobbyCarousel::instance()->sceneObject()->find(arrow));
        int titles = 0;
        // Keeps labels named Title that have text and lie at least partly within the screen's
        // width. Slides waiting to the left or right are off the screen, where a toast cannot
        // cover them.
        for (const Ref<RichText>& label : LobbyCarousel::instance()->sceneObject()->componentsInChildren<RichText>()) {
            const std::optional<Bounds> area = screenAreaOf(label->sceneObject());
            if (label->sceneObject()->name() != "Title" || label->text().empty() || !area || area->max().x <= 0
                || area->min().x >= static_cast<float>(size.width))
                continue;
            ++titles;
            EXPECT_TRUE(areApart(*area, *toast)) << label->text();
        }
        EXPECT_GE(titles, 1) << "a slide with a title shows";
        int seen = 0;
        for (const Ref<SceneObject>& button : buttons) {
            // A button that wasn't found or is inactive gets no area and is skipped along with
            // those off the screen. The count below makes sure that the skipping leaves enough to
            // compare.
            const std::optional<Bounds> area = button && button->isActive() ? screenAreaOf(button) : std::nullopt;
            if (!area || area->max().x <= 0 || area->min().x >= static_cast<float>(size.width))
                continue;
            ++seen;
            EXPECT_TRUE(areApart(*area, *toast)) << button->path();
        }
        EXPECT_GE(seen, 6);
        // Sends the toast away before the next shape, so the wait at the top of the loop finds the
        // new toast and not this one.
        tap("Generic Toaster");
        waitFor("the toast to go", [] { return !isShown("Generic Toaster"); });
    }
    Screen::setSize(Screen::defaultSize);
}

// The video offered beside the daily bonus stays inside the bottom bar, where it hides no machine and no other button.
TEST_F(LobbyTest, TheVideoButtonStandsInTheBarBesideTheDailyBonus)
{
    enterLobby();
    const Ref<SceneObject> bar = MainLobby::jxt()->bottom->find("Bar");
    const Ref<SceneObject> bonus = DailyBonusButton::instance()->sceneObject();
    const Ref<SceneObject> watch = bonus->find("Watch/Button");
    // The quiet test game offers no video; what matters here is where the button stands once it comes in.
    watch->setActive(true);
    // Full scale, so the area measured is the one the button takes up once it has come in.
    watch->transform()->setLocalScale({1, 1, 1});
    // Strict comparisons let neighbours touch: spans 0 to 10 and 10 to 20 do not overlap.
    const auto overlaps = [](const Bounds& a, const Bounds& b) {
        return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
    };
    atBothScreenShapes("lobby-video", 1, [&] {
        const std::optional<Bounds> area = screenAreaOf(watch);
        ASSERT_TRUE(area);
        EXPECT_LE(area->max().y, screenRowsOf(bar->find("Trim")).high) << "it reaches above the bar, over the machines";
        EXPECT_GE(area->min().y, 0);
        EXPECT_GE(area->min().x, 0);
        EXPECT_LE(area->max().x, static_cast<float>(Screen::width()));
        for (const Ref<SceneObject>& other : {bar->find("Friends"), bar->find("Inbox"), bar->find("VIP"),
                 bonus->find("Ready/Collect"), bonus->find("Waiting/Face")}) {
            // The bonus button's Collect and Face belong to different states, so one without an
            // area on the screen is passed over.
            const std::optional<Bounds> otherArea = screenAreaOf(other);
            if (otherArea)
                EXPECT_FALSE(overlaps(*area, *otherArea)) << other->name();
        }
    });
}

// Follows one round trip. The game key and the saved last game must be set as soon as the tap is
// handled, while the machine is still loading; the old lobby must be gone by the time loading
// ends.
TEST_F(LobbyTest, TapsLeadIntoTheMachineAndBack)
{
    enterLobby();
    const std::string key = listedKeys()[0];
    tap(tile(key)->sceneObject());
    EXPECT_EQ(GameState::gameKey(), key);
    EXPECT_EQ(Settings::getString("lastSlotGame"), key);
    seconds(1);
    screenshot("lobby-launch.png");
    waitFor("the machine", [] { return !Loading::isLoading(); });
    EXPECT_FALSE(MainLobby::instance());
    const auto isEntry = [](const DataNode& action) { return action["type"].asString() == "enter_game"; };
    // Exactly one, so neither a lost report nor one sent twice passes.
    EXPECT_EQ(std::ranges::count_if(server.received("action"), isEntry), 1);

    // Dialogs that the machine opens would lie over the lobby button and take the tap.
    closeDialogs();
    tap(Overlay::instance()->top->lobbyButton->sceneObject());
    waitFor("the lobby", [] { return MainLobby::instance() && !Loading::isLoading(); });
}

// Checks the journey at two moments. After 1.5 seconds the main hall is still active, and after
// 2.7 it has been switched off; the old lobby itself may last up to two seconds more.
TEST_F(LobbyTest, VipButtonTravelsThroughTheHall)
{
    enterLobby();
    const Held<MainLobby> lobby = MainLobby::instance();
    screenshot("lobby-one.png");
    tap(lobby->sceneObject()->find("Foot/Bottom/Bar/VIP"));
    seconds(1.5);
    screenshot("lobby-curtain.png");
    EXPECT_TRUE(Lobby3DEnvironmentJXT::instance()->mainLobbyParent->isActive());
    seconds(1.2);
    screenshot("lobby-vip.png");
    EXPECT_FALSE(Lobby3DEnvironmentJXT::instance()->mainLobbyParent->isActive());
    waitFor("the end of the lobby", [&] { return !lobby; }, 2);
}

// A reset has to destroy the old lobby and build one whose machine records are new as well. The
// reference to the old game is kept across the reset so that the two records can be told apart.
TEST_F(LobbyTest, GameResetLeavesOneFreshLobby)
{
    serveCopies(1);
    enterLobby();
    const Held<MainLobby> lobby = MainLobby::instance();
    const Shared<LobbyGame> game = LobbyGame::find("copy1");
    Glb::resetGame("test");
    waitFor("the end of the lobby", [&] { return !lobby; });
    reachLobby();
    closeDialogs();
    EXPECT_NE(LobbyGame::find("copy1"), game);
    // Being tappable shows more than being there: nothing left over from the old lobby lies on top
    // of the tile.
    EXPECT_TRUE(canTap(tile("copy1")->sceneObject()));
}

// Serves an action whose image path climbs out of its folder. The expected error is announced
// before the lobby starts, because it is raised on the way in, and the lobby must still be
// reached.
TEST_F(LobbyTest, ActionImageCannotLeaveItsFolder)
{
    server.overrideTables(DataNode::parse(R"({"lobby": {"actions": [
        {"action": "vip_room", "image": "/../../secret.png", "lobby_display": [{"lobby_key": "mobile_main"}]}]}})"));
    expectError("leaves the image folder");
    enterLobby();
}

// Works on the option layout alone, with three plain options and two pins that both ask for column
// 3 and are two rows high. A page is four across and two down, numbered row by row, so column 3 is
// spots 3 and 7.
TEST_F(LobbyTest, OverlappingPinsMoveOnAndPagesAreFilled)
{
    const auto lobby = LobbyInfo::create(LobbyInfo::Type::MAIN);
    for (int i = 0; i < 3; ++i)
        lobby->addUnpinnedOption(makeShared<LobbyOption>());
    for (int i = 0; i < 2; ++i) {
        const auto option = makeShared<LobbyOption>();
        option->pinned = makeShared<Pinned>();
        option->pinned->x = 3;
        option->pinned->setShape("1x2");
        lobby->addPinnedOption(option);
    }
    lobby->organizeOptions();

    // The first pin gets its spots. The second finds them taken and moves on to the start of the
    // next page, spots 0 and 4.
    EXPECT_EQ(lobby->pinnedSpots, (List<List<int>>{{3, 7}, {0, 4}}));
    // Each page has eight spots, two of them under a pin, which leaves six to fill. The second
    // page therefore starts at unpinned option 6.
    EXPECT_EQ(lobby->pageStartingIndexes, (List<int>{0, 6}));
    // Two pages of six make 12 unpinned options: the three added above and nine coming-soon
    // fillers behind them.
    EXPECT_EQ(lobby->unpinnedOptions.count(), 12);
    EXPECT_EQ(lobby->unpinnedOptions.back()->type, LobbyOption::Type::COMING_SOON);
}

} // namespace
} // namespace casino
