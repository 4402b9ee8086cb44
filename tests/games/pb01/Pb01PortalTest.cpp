#include "games/pb01/Pb01Portal.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePortalTest.h"

namespace casino {
namespace {

/// The marsh's books, reached from a spin that wins them.
class Pb01PortalTest : public MachinePortalTest {
public:
    static bool isIn(const std::string& path, const std::string& state)
    {
        const Ref<SceneObject> object = find(path);
        return object && object->component<Animator>()->isInState(state);
    }
};

/// The book picked opens on the free spins; the others and their captions grey on the picking bonus together, and a
/// second pick changes nothing.
TEST_F(Pb01PortalTest, FreeSpinsOpenThePickedBookAndGreyTheOthersOnThePickingBonus)
{
    openToPlay("pb01");
    server.force("pb01", "pb01_freespin");
    tap("Go/Spin");
    waitFor("the books", [] { return ChallengeGame::instance().as<Pb01Portal>() && isShown("Books/Book2"); }, 30);
    seconds(1);
    screenshot("pb01_portal.png");
    const std::string others = Audio::soundMap(Pb01Portal::PORTAL_BOOK_REVEAL_OTHERS_SOUND_KEY);
    Sounds::instance().clearPlayed();
    tap("Books/Book2");
    tap("Books/Book0");
    frames(2);
    EXPECT_TRUE(isIn("Books/Book2", Pb01Portal::REVEAL_FREESPINS_ANIM_NAME));
    EXPECT_TRUE(isIn("Books/Book2/Caption", Pb01Portal::REVEAL_FREESPINS_ANIM_NAME));
    EXPECT_FALSE(isIn("Books/Book0", Pb01Portal::REVEAL_FREESPINS_ANIM_NAME)) << "a second pick is ignored";
    seconds(1.55);
    for (const char* book : {"Books/Book0", "Books/Book1"}) {
        EXPECT_TRUE(isIn(book, Pb01Portal::REVEAL_GRAY_PICKING_ANIM_NAME)) << book;
        EXPECT_TRUE(isIn(std::string(book) + "/Caption", Pb01Portal::REVEAL_GRAY_PICKING_ANIM_NAME)) << book;
    }
    // Played for each at the same moment, the sounds are heard as one.
    EXPECT_TRUE(Sounds::instance().played().contains(others));
    seconds(0.5);
    screenshot("pb01_portal_revealed.png");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 10);
    finish();
}

TEST_F(Pb01PortalTest, ASpinWithNeitherBonusEndsTheBooksWithoutStartingOne)
{
    expectAPortalWithoutItsBonusesToEndAlone("pb01");
}

} // namespace
} // namespace casino
