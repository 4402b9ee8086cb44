#include "core/json/JSON.h"
#include "media/art/BonusPicture.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "tests/content/MachinePictures.h"
#include "tests/support/SessionTest.h"

#include <string>

namespace casino {
namespace {

using BonusPagePicksTest = SessionTest;

/// Where a bonus's page lays its picture, and the well that the page's words and picture share, in the page's units.
struct PageLayout {
    float wellWidth = 0;
    float wellHeight = 0;
    float squareSide = 0;
    float wideWidth = 0;
};

PageLayout bonusPageLayout()
{
    const Shared<const DataNode> page =
        Resources::data("Templates/Dialogs/Paytables/Game Pages/common/PageBonusSingle");
    const DataNode& entry = page->get("children")["Bonus"]["children"];
    return {entry["Well"]["with"]["size"][0].asFloat(), entry["Well"]["with"]["size"][1].asFloat(),
        entry["Picture"]["scale"][0].asFloat(), entry["Wide"]["children"]["Picture"]["scale"][0].asFloat()};
}

// Every board of picks on a bonus's page reads at the page's size: its picks together cover a twentieth of the page's
// well at least, and each is a 24th of its width. Boards of one long row, as the chopper chase's six cars and the
// globe's five landmarks, stood on a square beside the words as a strip of picks a fortieth of the page wide.
TEST_F(BonusPagePicksTest, EveryBoardOnABonusPageReadsAtThePagesSize)
{
    const PageLayout layout = bonusPageLayout();
    ASSERT_GT(layout.wellWidth * layout.wellHeight * layout.squareSide * layout.wideWidth, 0);
    int boards = 0;
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        const Shared<JSON> file = request(server.url() + "/games/" + key + "_data.dat");
        ASSERT_TRUE(file) << key;
        for (const std::string& name : bonusPagePictures(*file)) {
            const BonusPicture::Board board = BonusPicture::boardOf(key, name);
            if (board.hidden.empty())
                continue;
            ++boards;
            const Shared<platform::Texture> picture =
                platform::Texture::tryFind("Games/any/" + key + "/Images/" + name + "_paytable");
            ASSERT_TRUE(picture) << key << " " << name;
            // The page lays a picture twice as wide as tall across the well, and any other beside its words.
            const bool isWide = picture->width() >= 2 * picture->height();
            EXPECT_NEAR(
                static_cast<float>(picture->width()) / static_cast<float>(picture->height()), board.aspect, 0.01f)
                << name;
            const float side = board.shown.side * (isWide ? layout.wideWidth : layout.squareSide);
            const float picks = static_cast<float>(board.hidden.count() + 1 + board.turned.count());
            EXPECT_GE(picks * side * side, layout.wellWidth * layout.wellHeight / 20)
                << key << "'s " << name << ": " << picks << " picks of " << side << " units";
            EXPECT_GE(side, layout.wellWidth / 24) << key << "'s " << name;
        }
    }
    EXPECT_GT(boards, 100);
}

} // namespace
} // namespace casino
