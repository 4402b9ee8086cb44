/*
 * Plays picking games, the kit's pick button, bonus transitions and button shakers in a running
 * scene, and checks what the player would see. Objects are spawned from JSON, input is sent as
 * clicks or taps, and seconds(), frames() or waitFor() let routines and animations advance before
 * the state is read. Many checks therefore depend on the moment they run, placed just before or
 * just after a configured delay ends.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/picking/PickGameButton.h"
#include "bonus/picking/PickemButtonShaker.h"
#include "bonus/picking/PickemButtonShakerMaster.h"
#include "bonus/picking/PickemGameStagesUsingWheelPicks.h"
#include "bonus/picking/PickingGameUsingPickemOutcome.h"
#include "bonus/transitions/BonusGameFadeInGameNonModule.h"
#include "bonus/transitions/BonusGameSlideEntireGameNonModule.h"
#include "core/json/JSON.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "tests/support/ColourAdded.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

/// Notes what is picked and revealed.
class NotingPickingGame : public PickingGameUsingPickemOutcome {
public:
    List<std::string> picked;
    List<std::string> revealed;

protected:
    // Taking the button out of the round keeps it from being revealed later along with the buttons
    // that were left.
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override
    {
        picked.push_back(getPickGameButtonAndRemoveIt(button)->go->name());
        // Nothing is awaited here, but the keyword makes the function a coroutine, which its
        // return type requires.
        co_return;
    }

    void finishRevealingPick(const Shared<PickGameButtonData>& pick) override { revealed.push_back(pick->go->name()); }
};

// Registration lets the JSON below name this class as a component.
REGISTER_COMPONENT(NotingPickingGame, PickingGameUsingPickemOutcome);

using PickingGameTest = GameTest;

TEST_F(PickingGameTest, AFaultyButtonLeavesTheOthersToBePickedOnceAndRevealedInTurn)
{
    // "Pick*" matches four objects: PickBare, which has no button, and the three copies Pick0 to
    // Pick2.
    const Ref<SceneObject> board = spawnJson(R"({
        "components": {"NotingPickingGame": {"newPickGameButtonRounds": [{"pickSceneObjects": "Pick*"}]}},
        "children": {"PickBare": {}, "Pick": {"extends": "kit/slots/pick", "repeat": {"count": 3}}}})");
    const auto game = board->component<NotingPickingGame>();
    // Announced before init(), because that is where the buttons are collected and the error is
    // logged.
    expectError("Object called: PickBare didn't contain a PickGameButton!");
    game->init(makeShared<PickemOutcome>());
    // PickBare keeps its place at index 0, so Pick0 is 1, Pick1 is 2 and Pick2 is 3. Skipping the
    // faulty object would shift them all.
    EXPECT_EQ(game->getButtonIndex(board->find("Pick1")), 2);
    EXPECT_FALSE(game->getPickGameButton(0, 1));

    board->find("Pick1")->sendMessage("OnClick");
    // The second click on the same button must not count as another pick.
    board->find("Pick1")->sendMessage("OnClick");
    // With input off, a click on a button that is still free is ignored as well.
    game->inputEnabled = false;
    board->find("Pick2")->sendMessage("OnClick");
    EXPECT_EQ(game->picked, List<std::string>{"Pick1"});

    game->StartCoroutine(game->finishRevealingPicks(0.5f));
    // Index 3 is Pick2. It is grey as soon as the routine starts, long before its own turn to be
    // revealed.
    EXPECT_TRUE(game->getAnimatorUsingIndexAndRound(3)->isInState("button_grayed"));
    // Reveals are half a second apart: by 0.7 seconds only Pick0 has had its turn, and by 1.2
    // Pick2 has followed. Pick1 was picked and is not revealed again.
    seconds(0.7);
    EXPECT_EQ(game->revealed, List<std::string>{"Pick0"});
    seconds(0.5);
    EXPECT_EQ(game->revealed, (List<std::string>{"Pick0", "Pick2"}));
}

TEST_F(PickingGameTest, TheKitsButtonAnswersToTheGamesOwnStateNames)
{
    // The game's own name "boom" is given to the kit's revealEnd state, so playing "boom" must
    // bring up the figure of that reveal.
    const Ref<SceneObject> button =
        spawnJson(R"({"extends": "kit/slots/pick", "with": {"states": {"revealEnd": "boom"}}})");
    button->component<Animator>()->play("boom");
    seconds(1.5);
    EXPECT_TRUE(button->find("Ender")->isActive());
}

/// Each face of the kit's button shows in grey on an item the player left, however colourful it is: an emoji, a
/// coloured piece of art or the coins. Picked, it keeps its own colours.
TEST_F(PickingGameTest, EachFaceOfTheKitsButtonShowsGreyOnAnItemLeftAndInColourWhenPicked)
{
    spawnJson(R"({"components": {"Camera": {"size": 200}}})");
    // Each pair holds the state for a picked item first and the state for an item left second.
    const std::pair<const char*, const char*> revealsPickedAndLeft[] = {{"reveal", "reveal_gray"},
        {"reveal_end", "reveal_end_gray"}, {"reveal_special", "reveal_special_gray"},
        {"revealJackpot", "revealJackpotGray"}, {"revealAdvance", "revealAdvanceGray"},
        {"revealMultiplier", "revealMultiplierGray"}, {"revealMatch", "revealMatchGray"}};
    for (const auto& [picked, left] : revealsPickedAndLeft) {
        for (const char* state : {picked, left}) {
            const Ref<SceneObject> button =
                spawnJson(R"({"extends": "kit/slots/pick", "with": {"theme": {"palette": {"frame": "#ffffff"}},
                    "special": "🪲", "ender": "🧟"}})");
            button->component<Animator>()->play(state);
            seconds(1.5);
            const List<Ref<SceneObject>> faces = pickFacesShown(button);
            // Without a face the checks below would have nothing to test and would pass, so an
            // empty list stops the test here.
            ASSERT_FALSE(faces.empty()) << state;
            // This compares pointers, not text. It works because state is a copy of either picked
            // or left from the same pair.
            if (state == left) {
                EXPECT_LE(colourAddedBy(faces), 4) << state << " shows colour";
            } else {
                for (const Ref<SceneObject>& face : faces) {
                    const Shared<Material> material = face->component<Sprite>()->material();
                    // A sprite without a material of its own passes too; just a monochrome shader
                    // counts as grey.
                    EXPECT_FALSE(material && material->shader()->isMonochrome) << state << " shows " << face->name();
                }
            }
            destroy(button);
            // A frame runs after the destroy so that the old button can go before the next one is
            // spawned.
            frames(1);
        }
    }
}

// A reveal may cut the kit button's shrug short at any moment, as a hurried player's second tap lands on a button
// whose pick is on its way: the button then shows what it holds, and no "WAIT" stands on it or under its figure.
TEST_F(PickingGameTest, AShrugCutShortByARevealLeavesNoWaitOnTheButton)
{
    for (const char* reveal : {"reveal", "reveal_gray", "reveal_end_gray", "revealAdvance", "revealMultiplier"}) {
        // The three moments fall early, midway and late in the shrug, giving fifteen combinations
        // with the five reveals.
        for (const float after : {0.05f, 0.3f, 0.6f}) {
            SCOPED_TRACE(std::string(reveal) + " after " + std::to_string(after));
            const Ref<SceneObject> button = spawnJson(R"({"extends": "kit/slots/pick"})");
            const Ref<Animator> animator = button->component<Animator>();
            animator->play("refused");
            seconds(after);
            // Proves that the shrug is really showing "WAIT" when the reveal cuts in; otherwise
            // the check after the reveal could pass without testing anything.
            EXPECT_TRUE(button->find("Wait")->isActive());
            animator->play(reveal);
            seconds(1.5);
            EXPECT_FALSE(button->find("Wait")->isActive());
            EXPECT_EQ(button->find("Cover")->transform()->localScale().x, 0) << "the cover is gone";
            destroy(button);
            frames(1);
        }
    }
}

TEST_F(PickingGameTest, EachSpinOfAWheelOutcomeIsOnePick)
{
    startToLobby();
    openMachine("orchard01");
    // The two rounds pay 100 and 250, and the outcome below hits one win in each.
    BonusGamePaytable::populateAll({JSON::parse(R"({"key_name": "wheel", "pay_tables": [{"key_name": "t",
        "rounds": [{"wins": [{"id": 1, "credits": 100}]}, {"wins": [{"id": 2, "credits": 250}]}]}]})")});
    // The outcome must be in the manager before init(), which is called without one and so has to
    // find it there.
    BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE] =
        makeShared<WheelOutcome>(makeShared<SlotOutcome>(JSON::parse(
            R"({"bonus_game_pay_table": "t", "outcomes": [{"outcome_type": "wheel", "win_id": 1}, {"win_id": 2}]})")));
    const Ref<SceneObject> board = spawnJson(R"({"extends": "kit/slots/challenge", "components": {
        "PickemGameStagesUsingWheelPicks": {"winAmountLabel": "Screen/Win/Amount", "winBox": "Screen/Win"}}})");
    const auto game = board->component<PickemGameStagesUsingWheelPicks>();
    game->init();

    // The payout accumulates: 100 after the first pick, then 100 + 250 = 350 after the second.
    for (const int64_t total : {100, 350}) {
        waitFor("the input", [&] { return game->inputEnabled; });
        tap("Picks/Pick0");
        // This tap follows at once, while the first pick is under way, and must not use up the
        // next spin.
        tap("Picks/Pick1");
        waitFor("the win", [&] { return BonusGamePresenter::instance()->currentPayout == total; });
    }
    EXPECT_EQ(game->picksRemaining, 1);
}

TEST_F(PickingGameTest, ABonusFadesItsPartsInToTheirOwnAlpha)
{
    startToLobby();
    openMachine("orchard01");
    // The null in the list of parts to fade must be passed over without stopping the rest. The
    // part's own alpha is hex 80, or 128 / 255, about 0.502.
    const Ref<SceneObject> bonus = spawnJson(R"({
        "components": {"BonusGameFadeInGameNonModule": {"bonusSceneObjectsToFade": [null, "Part"],
            "bonusSceneObjectsToActivate": ["Late"], "PRE_FADE_WAIT_TIME": 0.5, "TRANSITION_FADE_TIME": 1,
            "transitionStartsInOtherModule": false}},
        "children": {"Part": {"components": {"MeshRenderer": {"color": "#ffffff80"}}}, "Late": {}}})");
    const auto alpha = [&] { return bonus->componentInChildren<MeshRenderer>()->material()->color().a; };
    // Still inside the half-second wait before the fade: the part is already invisible and "Late"
    // is not yet switched on.
    seconds(0.4);
    EXPECT_EQ(alpha(), 0);
    EXPECT_FALSE(bonus->find("Late")->isActive());
    // Now 1.7 seconds have passed, beyond the 0.5 of waiting and the 1 of fading. The part ends at
    // its own alpha of about 0.5, not at 1.
    seconds(1.3);
    EXPECT_NEAR(alpha(), 0.5, 0.01);
    EXPECT_TRUE(bonus->find("Late")->isActive());
}

TEST_F(PickingGameTest, ShakersWaitAfreshAfterBeingSwitchedOff)
{
    // Equal minimum and maximum times leave no room for chance: the wait between shakes is exactly
    // 2 seconds.
    const Ref<SceneObject> items = spawnJson(R"({
        "components": {
            "PickemButtonShaker": {"animator": "A", "animatorShakeAnimationName": "shake",
                "minTimeBetweenShakes": 2, "maxTimeBetweenShakes": 2},
            "PickemButtonShakerMaster": {"animators": ["B"], "animatorShakeAnimationName": "shake",
                "minTimeBetweenShakes": 2, "maxTimeBetweenShakes": 2}},
        "children": {"A": {"components": {"Animator": {}}}, "B": {"components": {"Animator": {}}}}})");
    // Sets both shakers alike, lets the time pass and counts the animators in the shake state, so
    // the result runs from 0 to 2.
    const auto shakingAfter = [&](double wait, bool isDisabled) {
        items->component<PickemButtonShaker>()->setDisableShaking(isDisabled);
        items->component<PickemButtonShakerMaster>()->setDisableShaking(isDisabled);
        seconds(wait);
        int shaking = 0;
        for (const Ref<Animator>& animator : items->componentsInChildren<Animator>())
            shaking += animator->isInState("shake");
        return shaking;
    };
    EXPECT_EQ(shakingAfter(2.2, true), 0);
    // If the 2.2 seconds spent switched off counted towards the wait, both would be shaking by
    // now.
    EXPECT_EQ(shakingAfter(0.2, false), 0);
    // Passing false again does not restart the wait: 0.2 + 2.2 = 2.4 seconds have passed since
    // switching on, so both shake.
    EXPECT_EQ(shakingAfter(2.2, false), 2);
}

TEST_F(PickingGameTest, ABonusSlidesItsPartsInFromTheirOwnDistances)
{
    // Two distances serve three parts, so the last part has none of its own.
    const Ref<SceneObject> bonus = spawnJson(R"({
        "components": {"BonusGameSlideEntireGameNonModule": {"freeSpinObjectsToSlide": "Part*",
            "cameraPanDistance": [2000, 1500], "TRANSITION_SLIDE_TIME": 1,
            "freeSpinObjectsToActivate": ["Late"], "activateObjectsAfterTransition": true}},
        "children": {"Part": {"repeat": {"count": 3}}, "Late": {"active": false}}})");
    const auto slide = bonus->component<BonusGameSlideEntireGameNonModule>();
    slide->slideGames(0.5f);
    // Halfway through, Part0 stands at 2000 * 0.5 = 1000. Part2 falls back on the last distance
    // given, 1500 * 0.5 = 750.
    EXPECT_EQ(bonus->find("Part0")->transform()->position().x, 1000);
    EXPECT_EQ(bonus->find("Part2")->transform()->position().x, 750);

    slide->doTransition();
    seconds(0.5);
    // Half of the one-second slide is done, and "Late" must wait for the end because it is
    // activated after the transition.
    EXPECT_FALSE(bonus->find("Late")->isActive());
    seconds(0.6);
    EXPECT_TRUE(slide->isTransitionComplete && bonus->find("Late")->isActive());
    EXPECT_EQ(bonus->find("Part0")->transform()->position().x, 0);
}

} // namespace

} // namespace casino
