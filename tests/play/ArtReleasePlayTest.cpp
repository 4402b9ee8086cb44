#include "lobby/data/LobbyOption.h"
#include "platform/render/Texture.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

using ArtReleasePlayTest = GameTest;

List<std::string> liveTexturesNamed(const std::string& start)
{
    List<std::string> names;
    for (const Texture::Report& report : Texture::liveTextures()) {
        if (report.name.starts_with(start))
            names.push_back(report.name);
    }
    return names;
}

// The art of the lobby's tiles is let go in a machine, as the tiles are, and comes back with them in the lobby.
TEST_F(ArtReleasePlayTest, TheLobbysTileArtIsGoneInAMachineAndBackInTheLobby)
{
    const std::string tileArt = "Images/lobby_options/";
    startToLobby();
    closeDialogs();
    waitFor("the tiles' art", [&] { return !liveTexturesNamed(tileArt).empty(); });
    openMachine("orchard01");
    EXPECT_EQ(liveTexturesNamed(tileArt), List<std::string>());
    returnToLobby();
    closeDialogs();
    waitFor("the tile's art again", [] {
        const Shared<LobbyOption> option = LobbyOption::activeGameOption("orchard01");
        return option && option->bitmap;
    });
    EXPECT_FALSE(liveTexturesNamed(tileArt).empty());
}

} // namespace
} // namespace casino
