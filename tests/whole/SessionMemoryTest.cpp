#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "features/dailybonus/DailyBonusButton.h"
#include "features/dailybonus/superstreak/SuperStreakBonusDialog.h"
#include "features/dailybonus/superstreak/SuperStreakTripleWheel.h"
#include "features/friends/FacebookMember.h"
#include "lobby/MainLobby.h"
#include "platform/base/StaticHeld.h"
#include "platform/base/TypeName.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/backend/Canvas.h"
#include "platform/render/backend/ScenePainter.h"
#include "platform/text/Font.h"
#include "platform/text/Typeface.h"
#include "store/vip/VIPLobby.h"
#include "tests/support/MemoryTest.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace casino {
namespace {

/// The static handles that still hold an object that is gone, and so keep its memory and all that it holds, by the
/// object's class.
List<std::string> handlesToObjectsGone()
{
    List<std::string> gone;
    for (const Handle* handle : staticHeldHandles()) {
        if (handle->isSet() && !*handle) {
            const Counted& object = *handle->lifetime()->object;
            gone.push_back(typeName(typeid(object)));
        }
    }
    return gone;
}

/// A session of the live game as ./run serves it, every live feature on, against the stand-in in the same process.
class SessionMemoryTest : public MemoryTest {
public:
    SessionMemoryTest()
        : MemoryTest(Tables::Live)
    {
    }

    /// Paints every few frames on a canvas of the window's size, so that the pictures of each scene are made and
    /// uploaded as a window makes them.
    void paintAsAWindowDoes()
    {
        canvas.emplace(Screen::defaultSize);
        afterEachFrame = [this] {
            if (++frameCount % paintEvery == 0)
                paintScene(*canvas);
        };
    }

    /// Closes what opens until nothing has for a few seconds, as a player taps each away.
    void closeWhatOpens() { (void)playDialogsUntilQuiet(4); }

    /// A losing spin on each machine and back to the lobby, where the dialogs of the live features are closed.
    void visit(const List<std::string>& keys)
    {
        for (const std::string& key : keys) {
            spinALossOn(key);
            returnToLobby();
            closeWhatOpens();
        }
        settle();
        forgetLoggedMessages();
    }

    /// From the lobby, through the friends button's offer and the merge of the guest's progress.
    void connect()
    {
        tap("Bar/Friends");
        waitForDialog("antisocial");
        tap("Sizer/Ok");
        waitForText("will be merged");
        seconds(1.5);
        tap("Option 1");
        reachLobby();
        waitFor("the friends", [] { return SocialMember::isFriendsPopulated; });
        closeWhatOpens();
    }

    double pagesMiB() const { return canvas ? canvas->pageBytes() / 1048576.0 : 0; }

    /// The heap but for the pictures of emoji that the typeface keeps for drawing them again. The typefaces last as
    /// long as the program, and so do those pictures, up to their limit, those used longest ago let go as new ones
    /// come: after other tests the limit is reached, and each emoji that a session draws afresh lets go of one that an
    /// earlier test drew, which moved a session's measure by a tenth of a MiB and more.
    static double heapBesideKeptEmojiMiB()
    {
        const Typeface& emoji = Font::standard()->glyph("\U0001F600\uFE0F").typeface;
        return heapMiB() - static_cast<double>(emoji.keptPictureBytes()) / (1 << 20);
    }

    /// The machines that each round visits: the first that ./run opens and two of the stand-in's.
    List<std::string> someMachines() const
    {
        const List<std::string> all = server.machineKeys();
        return {"orchard01", all[1], all[2]};
    }

    static constexpr int paintEvery = 6;
    std::optional<Canvas> canvas;
    int frameCount = 0;
};

/// The connect's reset builds the game again around the network's account. What it brings up, played on the same
/// machines, takes what the same account takes when it starts afresh: nothing of the guest's session, its lobby, its
/// machine, the login panel's texts or the pictures that its scenes uploaded stays behind, and no static handle holds
/// on to an object of the guest's session, nor, after a restart, of the last engine's.
TEST_F(SessionMemoryTest, AConnectKeepsNothingOfTheGuestsSession)
{
    paintAsAWindowDoes();
    startToLobby();
    closeWhatOpens();
    const List<std::string> machines = someMachines();
    visit(machines);
    const double guest = heapBesideKeptEmojiMiB();
    const double guestPages = pagesMiB();

    connect();
    EXPECT_TRUE(SlotsPlayer::isFacebookUser());
    EXPECT_EQ(handlesToObjectsGone(), List<std::string>());
    visit(machines);
    const double connected = heapBesideKeptEmojiMiB();
    const double connectedPages = pagesMiB();

    restart();
    EXPECT_EQ(handlesToObjectsGone(), List<std::string>());
    closeWhatOpens();
    visit(machines);
    const double afresh = heapBesideKeptEmojiMiB();
    const double afreshPages = pagesMiB();
    std::printf(
        "heap: guest %.2f MiB, after the connect %.2f, started afresh %.2f; the canvas's pages %.2f, %.2f, %.2f\n",
        guest, connected, afresh, guestPages, connectedPages, afreshPages);
    // The canvas's pages hold what the lobby and the machines show, whoever plays: the rows that the guest's scenes
    // filled and left are given back (they were 4 MiB more). A guest's start shows fewer dialogs than a connected
    // player's, so the pages are weighed against the larger of the guest's and the same account's started afresh.
    EXPECT_LT(connectedPages, std::max(guestPages, afreshPages) + 3);
    // The guest's machine and lobby held by static handles, the glyph pages that nothing drew from any more and the
    // login panel's painted texts, with the glyph page that they alone held, were 1.6 MiB more. The page of glyph
    // fields doubled its rows as it filled, and the connected session's 188 glyphs, 20 more than the fresh start's,
    // came to 1,024 rows against 512: 1 MiB more. It grows by 256 rows now, and what is left, about 0.8 MiB beside the
    // emoji's pictures, is mostly that one band. With them it read 0.7 alone, where the fresh start drew a tenth of a
    // MiB of emoji that the guest had not, and 0.8 after other tests; the guest's scenes and the tables that its
    // screens read, kept through the connect, come to 1.4.
    if (isHeapSeen)
        EXPECT_LT(connected - afresh, 0.9);
}

/// The textures that the scene as it stands draws.
List<Shared<Texture>> texturesDrawn()
{
    DrawList list;
    collectScene(list);
    List<Shared<Texture>> drawn;
    for (const DrawList::Item& item : list.items()) {
        if (item.texture && !drawn.contains(item.texture))
            drawn.push_back(item.texture);
    }
    return drawn;
}

/// The VIP room is a room of the lobby's scene: once the player is back in the main lobby, the canvas holds none of
/// the pictures that the room alone drew, where its backdrop and tiles stayed on the pages for half a minute, 3.4 MiB
/// of a page of their own.
TEST_F(SessionMemoryTest, TheVipRoomsPicturesGoOnceThePlayerIsBackInTheLobby)
{
    paintAsAWindowDoes();
    startToLobby();
    closeWhatOpens();
    seconds(2);
    const double lobby = pagesMiB();
    tap(MainLobby::instance()->sceneObject()->find("Foot/Bottom/Bar/VIP"));
    waitFor("the VIP room", [] { return VIPLobby::instance() && !MainLobby::instance(); });
    seconds(3);
    const double room = pagesMiB();
    List<Shared<Texture>> roomsOwn;
    for (const Shared<Texture>& texture : texturesDrawn()) {
        if (canvas->hasUploaded(*texture))
            roomsOwn.push_back(texture);
    }
    pressKey(KeyCode::Escape);
    waitFor("the lobby", [] { return MainLobby::instance() && !VIPLobby::instance(); });
    closeWhatOpens();
    seconds(2);
    const List<Shared<Texture>> lobbys = texturesDrawn();
    std::erase_if(roomsOwn, [&](const Shared<Texture>& texture) { return lobbys.contains(texture); });
    std::printf("the canvas's pages: the lobby %.2f MiB, the VIP room %.2f, the lobby again %.2f; %d pictures the room "
                "alone drew\n",
        lobby, room, pagesMiB(), roomsOwn.count());
    EXPECT_GT(roomsOwn.count(), 3);
    for (const Shared<Texture>& texture : roomsOwn)
        EXPECT_FALSE(canvas->hasUploaded(*texture)) << texture->name;
}

/// Loading a scene goes through many short-lived blocks between those that stay, and the allocator kept the pages that
/// they left free until the next dialog closed: some 20 MB after a machine had loaded in a window with the live
/// features, which its resident size carried at its peak.
TEST_F(SessionMemoryTest, WhatAScreenTookToComeInIsGivenBackOnceItIsIn)
{
    if (!isHeapSeen)
        GTEST_SKIP() << "the address sanitizer keeps its own heap";
    paintAsAWindowDoes();
    startToLobby();
    List<std::pair<std::string, double>> kept{{"the lobby", keptFreeMiB()}};
    closeWhatOpens();
    openMachine(someMachines()[1]);
    // A machine's first frames paint its symbols and their wins' pictures after the loading screen has gone, and
    // the engine's look at what was freed, about once a second, hands that back.
    frames(90);
    kept.emplace_back("a machine", keptFreeMiB());
    returnToLobby();
    kept.emplace_back("the lobby again", keptFreeMiB());
    for (const auto& [screen, mib] : kept) {
        std::printf("kept free once %s is in: %.2f MiB\n", screen.c_str(), mib);
        // A machine kept 3.9 MiB and the lobby after it 2.5 before, headless; a window keeps more.
        EXPECT_LT(mib, 1.5) << screen;
    }
}

/// A first visit's lobby and its daily bonus, the super streak, from the lobby's button to its breakdown: the lobby
/// holds no more than it does on a later return, and the dialog takes little of the heap while it shows, its wheels
/// turning and its breakdown, and leaves little once closed.
TEST_F(SessionMemoryTest, TheFirstLobbyAndItsSuperStreakHoldNoMoreThanTheyShow)
{
    if (!isHeapSeen)
        GTEST_SKIP() << "the address sanitizer keeps its own heap";
    paintAsAWindowDoes();
    startToLobby();
    closeWhatOpens();
    const double first = heapMiB();
    tap(DailyBonusButton::instance()->sceneObject()->find("Ready/Collect"));
    waitFor("the super streak", [] { return Dialog::currentTypeKey() == SuperStreakBonusDialog::DIALOG_TYPE; });
    const Ref<SuperStreakBonusDialog> dialog = Dialog::current().as<SuperStreakBonusDialog>();
    ASSERT_TRUE(dialog);
    const auto game = dialog->_game.as<SuperStreakTripleWheel>();
    ASSERT_TRUE(game);
    seconds(1);
    const double wheels = heapMiB();
    waitFor("the wheels", [game] { return game->rightComplete; });
    waitFor("the breakdown", [dialog] { return dialog->isReadyToClose; }, 120);
    const double breakdown = heapMiB();
    tap("Sizer/Bottom/Continue");
    waitFor("the dialog to close", [] { return !Dialog::isShowing(); });
    seconds(1);
    const double closed = heapMiB();

    spinALossOn(someMachines()[0]);
    returnToLobby();
    closeWhatOpens();
    const double later = heapMiB();
    std::printf("heap in the first lobby %.2f MiB, on a return to it %.2f; the super streak's wheels %+.2f, its "
                "breakdown %+.2f; once closed %+.2f\n",
        first, later, wheels - first, breakdown - first, closed - first);
    // Every machine's record, read for the lobby's looks, stayed parsed until the first machine was opened: the first
    // lobby held some 7 MiB more than a return to it.
    EXPECT_LT(first, later + 1);
    EXPECT_LT(std::max(wheels, breakdown) - first, 4);
    // Once closed, it left about 1.4 MiB more than the first lobby held.
    EXPECT_LT(closed - first, 2);
}

/// Many visits and returns over nearly half an hour of the game's clock, the tournament strip's rounds, the live
/// features' dialogs at each return and a connect among them: once the first rounds have made what a session makes
/// once, the heap stays where it was.
TEST_F(SessionMemoryTest, LongPlayLeavesTheHeapWhereTheFirstRoundsLeftIt)
{
    frameSeconds = 1.0 / 20;
    startToLobby();
    closeWhatOpens();
    const List<std::string> machines = someMachines();
    const auto round = [&] {
        visit(machines);
        // A minute in the lobby, as a player reads the carousel and the strip moves on.
        seconds(60);
        closeWhatOpens();
    };
    round();
    connect();
    // The first rounds bring what comes once in a session: the first level-up, with its dialog's fanfare and the
    // machine that it opens, the machine that the next level opens, in the eleventh round after the connect, and the
    // campaign's first mission at the 38th spin, in the seventeenth round. Five rounds ended before the last two,
    // which came as 0.2 MiB more in the rounds measured. The first charm won, at the 100th spin, comes after them.
    for (int i = 0; i < 16; ++i)
        round();
    const double early = heapMiB();
    constexpr int rounds = 10;
    for (int i = 0; i < rounds; ++i)
        round();
    const double late = heapMiB();
    std::printf("heap after seventeen rounds %.2f MiB, after %d more %.2f, %.0f minutes of play\n", early, rounds, late,
        clock.elapsedSeconds() / 60);
    if (isHeapSeen)
        EXPECT_LT(late - early, 0.25);
}

} // namespace
} // namespace casino
