/*
 * Plays the VIP award card under the main lobby and checks which parts it shows for a level, for
 * the introduction and for a level without games. The card's init is a coroutine, so a shared
 * helper starts it, waits for the images and the award state, and hands back a card that has
 * settled. The last test drives the linked VIP send button instead and measures its throb over
 * time.
 */
#include "store/vip/VIPAwardAnimation.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Templates.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/Button.h"
#include "store/vip/LinkedVipActionButton.h"
#include "store/vip/VIPLevel.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

class VIPAwardAnimationTest : public GameTest {
public:
    // The lobby has to stand before a test body runs, because the cards and the button are
    // attached to the main lobby's transform.
    VIPAwardAnimationTest()
    {
        startToLobby();
        closeDialogs();
    }

    Ref<VIPAwardAnimation> playCard(int levelNumber, bool isFromIntro, bool isFirstTime)
    {
        const auto card = instantiate(Templates::load("Templates/VIP/VIP Award Card"), MainLobby::jxt()->transform())
                              ->component<VIPAwardAnimation>();
        card->StartCoroutine(
            card->init(VIPLevel::find(levelNumber), isFromIntro, isFirstTime, &VIPAwardAnimationTest::continueClicked));
        // The count reaches 2 even for level 0, which has no games to show, so this wait ends for
        // that card too. The two frames after it let the animator enter the award state before it
        // is checked.
        waitFor("both game images", [card] { return card->gameIconCount >= 2; });
        frames(2);
        EXPECT_TRUE(card->animator->isInState(VIPAwardAnimation::AWARD_STATE));
        seconds(1);
        return card;
    }

    static void continueClicked() { ++continues; }
    // The card is given the address of a static method, which has no test object to count on, so
    // the counter is static as well. It carries over between tests and must be set to 0 before it
    // is read.
    static inline int continues = 0;
};

TEST_F(VIPAwardAnimationTest, TheAwardShowsTheLevelItsBenefitsAndItsNewGame)
{
    const Shared<VIPLevel> gold = VIPLevel::find(2);
    // The game is added by hand to the ladder's own level object, which the card reads by number.
    // The list is emptied again at the end so that the level does not keep it.
    gold->games.push_back(Ref<LobbyGame>(LobbyGame::find("orchard01")));
    const Ref<VIPAwardAnimation> card = playCard(2, false, false);
    screenshot("vip_award_card.png");

    EXPECT_EQ(card->gameIconCount, 2);
    EXPECT_EQ(card->buttonLabel->text(), "OK");
    EXPECT_EQ(card->extraPurchasesLabel->text(), "+20%");
    EXPECT_EQ(card->extraDailyBonusLabel->text(), "+20%");
    EXPECT_TRUE(card->benefitsManualActive->isActiveSelf());
    EXPECT_FALSE(card->transferManualActive->isActiveSelf());
    // Only the new game: it takes the middle of the box, and the visit button stays.
    EXPECT_FALSE(card->earlyAccessParent->isActiveSelf());
    EXPECT_EQ(card->newGameParent->transform()->localPosition().x, 0);
    EXPECT_TRUE(card->visitVIPButtonManualActive->isActiveSelf());

    continues = 0;
    tap(card->buttonLabel->sceneObject()->parent());
    frames(2);
    EXPECT_EQ(continues, 1);
    gold->games.clear();
}

TEST_F(VIPAwardAnimationTest, ALevelWithoutGamesIsCentredAndTheIntroHidesTheBenefits)
{
    // Level 0 has neither benefits nor games, so with the game boxes hidden the card itself moves
    // to the middle, at x 0.
    const Ref<VIPAwardAnimation> level0 = playCard(0, false, false);
    EXPECT_FALSE(level0->benefitsManualActive->isActiveSelf());
    EXPECT_FALSE(level0->gameBoxesParent->isActiveSelf());
    EXPECT_FALSE(level0->visitVIPButtonManualActive->isActiveSelf());
    EXPECT_EQ(level0->cardParent->transform()->localPosition().x, 0);
    // The first card goes before the second is built, so that two cards do not stand in the lobby
    // at once.
    destroy(level0->sceneObject());

    const Ref<VIPAwardAnimation> intro = playCard(1, true, true);
    screenshot("vip_award_card_intro.png");
    EXPECT_EQ(intro->buttonLabel->text(), "CONTINUE");
    EXPECT_EQ(intro->welcomeLabel->text(), "WELCOME");
    EXPECT_FALSE(intro->awardedManualActive->isActiveSelf());
    EXPECT_FALSE(intro->benefitsManualActive->isActiveSelf());
    EXPECT_TRUE(intro->transferLabel->text().find("SILVER") != std::string::npos);
}

TEST_F(VIPAwardAnimationTest, TheLinkedVipSendButtonThrobsAndSparklesOnlyWhileEnabled)
{
    const auto button =
        instantiate(Templates::load("Templates/VIP/Linked VIP Send Button"), MainLobby::jxt()->transform())
            ->component<LinkedVipActionButton>();
    const Ref<Transform> sizer = button->throbSizer->transform();
    // Samples the scale about every 0.05 seconds, some 60 times in 3 seconds, and keeps the
    // largest. A single reading could fall between two throbs and miss the growth.
    const auto largestScaleOver = [&](double duration) {
        float largest = 0;
        for (double at = 0; at < duration; at += 0.05) {
            seconds(0.05);
            largest = std::max(largest, sizer->localScale().x);
        }
        return largest;
    };

    button->setIsEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->label->color(), button->button->disabledColor);
    EXPECT_FALSE(button->sparkleParticles->isActiveSelf());
    // The disabled button may differ from 1 by a rounding error at most, while the enabled one
    // must pass 1.05 at some moment of the same span.
    EXPECT_LE(largestScaleOver(3), 1.001f);

    button->setIsEnabled(true);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->label->color(), Color::white());
    EXPECT_TRUE(button->sparkleParticles->isActiveSelf());
    EXPECT_GT(largestScaleOver(3), 1.05f);
}

} // namespace
} // namespace casino
