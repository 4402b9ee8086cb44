#include "games/pb01/Pb01Portal.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePortalTest.h"

#include <set>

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

    /// Puts a copy of the named bonus, under another name and with another award multiplier, just before it in the
    /// outcome, so that a reader taking the first bonus it meets would take the copy.
    static bool addCopyBefore(DataNode& outcome, const std::string& bonus, const std::string& copyName, int64_t mark)
    {
        if (!outcome.isObject() && !outcome.isArray())
            return false;
        List<DataNode>& outcomes = outcome["outcomes"].items();
        for (int i = 0; i < outcomes.count(); ++i) {
            if (outcomes[i]["bonus_game"].asString() == bonus) {
                DataNode copy = outcomes[i];
                copy["bonus_game"] = copyName;
                copy["award_multiplier"] = mark;
                outcomes.insertAt(i, std::move(copy));
                return true;
            }
            if (addCopyBefore(outcomes[i], bonus, copyName, mark))
                return true;
        }
        return false;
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
    // Three books of one cover would read as one choice offered three times. The cover is the book: a stock book's
    // picture on it read as a book lying on a book.
    std::set<std::string> covers;
    for (const std::string book : {"Books/Book0", "Books/Book1", "Books/Book2"}) {
        covers.insert(find(book + "/Cover/Card")->component<Sprite>()->spriteName());
        EXPECT_FALSE(find(book + "/Cover/Icon")) << book << " holds a picture on its cover";
    }
    EXPECT_EQ(covers.size(), 3u) << "each book has a cover of its own";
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

/// A spin that holds the picking bonus under both of its names stores the one named "pb01", even where the other
/// comes first; the book opens on it and it plays to the server's credits.
TEST_F(Pb01PortalTest, ThePickingBonusOfItsOwnNameWinsOverTheForcedOne)
{
    openToPlay("pb01");
    server.force("pb01", Pb01Portal::CHALLENGE_OUTCOME_NAME);
    tap("Go/Spin");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    waitFor("the spin's outcome", [&] {
        return game->outcome && !ChallengeGame::instance()
            && SlotOutcome::getBonusGameOutcome(game->outcome, Pb01Portal::CHALLENGE_OUTCOME_NAME, false);
    });
    constexpr int64_t forcedMark = 977;
    DataNode both = DataNode::parse(game->outcome->getJsonObject()->toString());
    ASSERT_TRUE(
        addCopyBefore(both, Pb01Portal::CHALLENGE_OUTCOME_NAME, Pb01Portal::FORCED_CHALLENGE_OUTCOME_NAME, forcedMark));
    const Shared<SlotOutcome> outcome = makeShared<SlotOutcome>(JSON::parse(both.toText()));
    outcome->processBonus();
    game->setOutcomeNoExtraProcessing(outcome);
    // What the portal stores, and nothing before it.
    BonusGameManager::instance()->outcomes.remove(BonusGameType::CHALLENGE);

    waitFor("the books", [] { return ChallengeGame::instance().as<Pb01Portal>() && isShown("Books/Book1"); }, 30);
    Shared<NewBaseBonusGameOutcome> stored;
    waitFor(
        "the portal to store its picking bonus",
        [&] {
            stored =
                BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<NewBaseBonusGameOutcome>();
            return static_cast<bool>(stored);
        },
        2);
    EXPECT_NE(stored->awardMultiplier, forcedMark) << "the forced bonus was taken";
    tap("Books/Book1");
    frames(2);
    EXPECT_TRUE(isIn("Books/Book1", Pb01Portal::REVEAL_PICKING_ANIM_NAME));
    waitFor(
        "the picking bonus", [] { return ChallengeGame::instance() && !ChallengeGame::instance().as<Pb01Portal>(); },
        10);
    finish();
}

TEST_F(Pb01PortalTest, ASpinWithNeitherBonusEndsTheBooksWithoutStartingOne)
{
    expectAPortalWithoutItsBonusesToEndAlone("pb01");
}

} // namespace
} // namespace casino
