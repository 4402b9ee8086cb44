// The server takes no batch whose sort orders do not rise above those it has applied for the account, so that a batch
// sent again moves nothing however late it comes. These are the honest paths on which a device's sort orders could
// fall behind the account's, or start again: none of them may lose a spin.

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "platform/base/Files.h"
#include "platform/device/Device.h"
#include "platform/device/SocialNetwork.h"
#include "platform/storage/Settings.h"
#include "services/identity/SocialMember.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class SortOrdersAcrossLoginsTest : public GameTest {
public:
    ~SortOrdersAcrossLoginsTest() override
    {
        for (const std::string& folder : devices)
            Files::removeFolder(folder);
    }

    static std::string playerId() { return SlotsPlayer::instance()->socialMember->qId; }

    /// Spins that lose, in the machine, and expects each to have been applied once: the server has each spin, and the
    /// balance that the game shows is the server's.
    void spinLosses(int count)
    {
        openMachine(machine);
        const int before = actionsOfType("slots_spin15").count();
        for (int round = 0; round < count; ++round) {
            server.force(machine, "loss");
            spin();
        }
        settle();
        EXPECT_EQ(actionsOfType("slots_spin15").count(), before + count);
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits(playerId()));
        returnToLobby();
    }

    void connect()
    {
        waitFor("the login screen", [] { return isShown("Login Panel/Connect"); });
        tap("Login Panel/Connect");
        reachLobby();
        closeDialogs();
        ASSERT_TRUE(SlotsPlayer::isFacebookUser());
    }

    /// The same game on a device of its own, with nothing kept of this one.
    void useAnotherDevice()
    {
        stopEngine();
        devices.push_back(options.storageFolder);
        options.storageFolder = Files::makeTemporaryFolder().value();
        restartEngine();
    }

    void expectNoRefusal() { EXPECT_TRUE(server.received("refusal").empty()); }

    const std::string machine = "orchard01";
    /// The folders of the devices used before this one.
    List<std::string> devices;
};

TEST_F(SortOrdersAcrossLoginsTest, AReturnPlaysOn)
{
    startToLobby();
    spinLosses(3);
    restart();
    spinLosses(3);
    expectNoRefusal();
}

TEST_F(SortOrdersAcrossLoginsTest, AResetOfTheGameLogsInAgainAndPlaysOn)
{
    startToLobby();
    spinLosses(3);
    Glb::resetGame("A test resets the game.");
    reachLobby();
    spinLosses(3);
    expectNoRefusal();
}

TEST_F(SortOrdersAcrossLoginsTest, AGuestWhoConnectsPlaysOnInTheAccount)
{
    startToLobby();
    spinLosses(3);
    const std::string guest = playerId();
    SlotsPlayer::facebookLogin();
    waitForText("merged");
    seconds(1);
    tap("Option 1");
    reachLobby();
    closeDialogs();
    ASSERT_NE(playerId(), guest);
    spinLosses(3);
    expectNoRefusal();
}

// The account has played further on another device, whose sort orders this one's have not reached; and a device whose
// data was cleared starts its own again from the first.
TEST_F(SortOrdersAcrossLoginsTest, AnotherDeviceOfTheAccountPlaysOnWhereTheFirstLeftOff)
{
    launch();
    connect();
    const std::string account = playerId();
    // Each run sets aside a thousand sort orders, so that this device's go well beyond a new one's.
    for (int run = 0; run < 2; ++run) {
        spinLosses(2);
        restart();
        closeDialogs();
    }
    spinLosses(2);

    // The same user of the network, on a device of their own.
    const std::string user = Device::uniqueId();
    useAnotherDevice();
    EXPECT_EQ(Settings::getInt("ServerAction.nextSortOrder"), 0);
    ASSERT_NE(Device::uniqueId(), user);
    SocialNetwork::current().account.user = user;
    launch();
    connect();
    ASSERT_EQ(playerId(), account);
    spinLosses(3);

    // Back on the first, which had gone furthest, after the other.
    stopEngine();
    std::swap(options.storageFolder, devices.back());
    restartEngine();
    startToLobby();
    closeDialogs();
    ASSERT_EQ(playerId(), account);
    spinLosses(3);
    expectNoRefusal();
}

} // namespace

} // namespace casino
