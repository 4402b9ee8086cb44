/*
 * Runs a picking bonus on two screens. Each press on the first takes the next pick from the
 * outcome, marches the vikings to the button, shows the prize and adds its credits to the
 * presenter's currentPayout. An END pick reveals the rest and ends the bonus; the third LOOT pick
 * stores the wheel prize, reveals the rest and opens the sacks, where one press adds to or
 * multiplies the payout. inputEnabled is cleared for the length of a press and set again only when
 * another press may follow. Amounts go through paidFor only for display.
 */
#include "games/com05/Com05Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/text/CommonText.h"
#include "games/common/FoundWheel.h"
#include "games/common/SceneParts.h"
#include "media/audio/Audio.h"
#include "media/audio/PlayingAudio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(Com05Pickem, PickingGame<PickemOutcome>);

namespace {

constexpr const char* LOOT_GROUP = "LOOT";
constexpr const char* END_GROUP = "END";
constexpr int LOOT_SACKS_TO_FIND = 3;
constexpr int LOCATIONS = 0;
constexpr int SACKS = 1;
constexpr float MUSIC_FADE_OUT = 2;
constexpr float BATTLE_LOOP_FADE_OUT = 0.3f;

void playOn(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

} // namespace

// Each list is matched by index to its list of animators, so the order here must follow the order
// in the scene. Names repeat where several places use the same animation states.
Com05Pickem::Com05Pickem()
    : locationNames{"Castle", "SmallCastle", "mountain", "SmallCastle", "Hut", "Tavern", "Hut", "Hut", "Dock",
          "SmallCastle", "island", "longboat", "longboat"}
    , vikingNames{"Warrior_02", "Hagar", "Warrior_01", "Warrior_03", "Lucky"}
    , sackNames{"Sack01", "Sack02", "Sack03"}
    , revealWaitScreen2(makeShared<SkippableWait>())
{
}

void Com05Pickem::describe(Description<Com05Pickem>& type)
{
    type.field("locationAnimators", &Com05Pickem::locationAnimators)
        .field("vikingAnimators", &Com05Pickem::vikingAnimators)
        .field("sackAnimators", &Com05Pickem::sackAnimators)
        .field("vikings", &Com05Pickem::vikings)
        .field("yAxisSwapper", &Com05Pickem::yAxisSwapper)
        .field("lootDots", &Com05Pickem::lootDots)
        .field("sparkleTrail", &Com05Pickem::sparkleTrail)
        .field("screen1", &Com05Pickem::screen1)
        .field("screen2", &Com05Pickem::screen2)
        .field("winLabelScreen1", &Com05Pickem::winLabelScreen1)
        .field("winLabelScreen2", &Com05Pickem::winLabelScreen2)
        .method("pickemButtonPressedScreen2", &Com05Pickem::pickemButtonPressedScreen2);
}

void Com05Pickem::init()
{
    PickingGame::init();
    animateVikings(false);
    Audio::switchMusicKeyImmediate(BONUS_BG, MUSIC_FADE_OUT);
    Audio::play(INTRO_VO);
}

// Builds state names such as "com05_pickingBonus_Hagar_Walk". The loop stops at the shorter of the
// two lists.
void Com05Pickem::animateVikings(bool isWalking)
{
    for (int i = 0; i < vikingAnimators.count() && i < vikingNames.count(); ++i)
        playOn(vikingAnimators[i],
            PICKINGBONUS_ANIM_PREFIX + vikingNames[i] + (isWalking ? VIKING_WALK_POSTFIX : VIKING_IDLE_POSTFIX));
}

// An index outside either list is ignored. Index 0 with "_PickMe" plays
// "com05_pickingBonus_Castle_PickMe".
void Com05Pickem::playLocation(int index, const std::string& postfix)
{
    if (locationAnimators.hasIndex(index) && locationNames.hasIndex(index))
        playOn(locationAnimators[index], PICKINGBONUS_ANIM_PREFIX + locationNames[index] + postfix);
}

// Works as playLocation does, with its own prefix: index 1 with "_Reveal" plays
// "Com05_LootSackGame_Sack02_Reveal".
void Com05Pickem::playSack(int index, const std::string& postfix)
{
    if (sackAnimators.hasIndex(index) && sackNames.hasIndex(index))
        playOn(sackAnimators[index], LOOTSACKBONUS_ANIM_PREFIX + sackNames[index] + postfix);
}

// Both ends are converted here, so callers must pass amounts straight from currentPayout;
// converting them first would apply paidFor twice.
Routine Com05Pickem::rollUp(int64_t start, int64_t end, Ref<Label> label)
{
    co_yield StartCoroutine(SlotUtils::rollup(
        BonusGamePresenter::paidFor(start), BonusGamePresenter::paidFor(end), label, true, 0, true, true));
}

Routine Com05Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    inputEnabled = false;
    const int index = getButtonIndex(buttonObj, LOCATIONS);
    // Taken off the list before the first wait, so that the later reveal of the remaining places
    // cannot choose this one again.
    removeButtonFromSelectableList(buttonObj);
    const Shared<PickemPick> pick = outcome ? outcome->getNextEntry() : nullptr;
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // Input is already off here, so ending the bonus keeps the player from being stuck on a board
    // that no longer responds.
    if (!pick) {
        logError("Com05Pickem - the raid has no pick left in the outcome, so the bonus ends.");
        presenter->gameEnded();
        co_return;
    }

    // The horde stops just below the place it raids, and faces the way it marches.
    const Vec3 destination = buttonObj->transform()->position() - offsetVector;
    // A destination at x = -2 with the vikings at x = 1 lies to the left and gives a turn of 180
    // degrees; equal x values count as right.
    if (yAxisSwapper && vikings) {
        const bool left = destination.x < vikings->transform()->position().x;
        yAxisSwapper->transform()->setLocalEulerAngles({0, left ? 180.0f : 0.0f, 0});
    }
    animateVikings(true);
    // The loop has no end of its own, so its handle is kept to fade it out on arrival.
    const Ref<PlayingAudio> battleLoop = Audio::play(BATTLE_LOOP, 1, 0, 0, std::numeric_limits<float>::infinity());
    Audio::play(BATTLE_ADVANCE);
    if (vikings)
        Tween::moveTo(vikings, destination, {.time = VIKING_WAIT_TIME, .ease = Ease::InOutQuad});
    // The same time as the tween, so the idle animation starts just as the vikings arrive.
    co_yield RuxoWaitForSeconds(VIKING_WAIT_TIME);
    animateVikings(false);
    if (battleLoop)
        Audio::stopSound(battleLoop, BATTLE_LOOP_FADE_OUT);

    updateRevealText(
        index, LOCATIONS, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
    Audio::play(BATTLE_DESTROY);
    const bool isEnd = pick->groupId == END_GROUP;
    if (pick->groupId == LOOT_GROUP) {
        Audio::play(REVEAL_SACK);
        playLocation(index, LOCATION_REVEAL_SACK_POSTFIX);
        // lootCount still holds the number of sacks found before this one, so the first sack
        // lights dot 0 and the third dot 2. Without a dot or trail the sparkle is left out, but
        // the wait still runs.
        const Ref<SceneObject> dot = lootDots.hasIndex(lootCount) ? lootDots[lootCount] : nullptr;
        if (sparkleTrail && dot) {
            sparkleTrail->transform()->setPosition(buttonObj->transform()->position());
            sparkleTrail->setActive(true);
            Tween::moveTo(sparkleTrail, dot->transform()->position(), {.time = TRAIL_WAIT_TIME});
        }
        co_yield RuxoWaitForSeconds(TRAIL_WAIT_TIME);
        setActive(sparkleTrail, false);
        setActive(dot, true);
        lootRevealedCount = lootCount++;
    } else if (isEnd) {
        Audio::play(REVEAL_CHAINS);
        playLocation(index, LOCATION_REVEAL_END_POSTFIX);
    } else {
        Audio::play(REVEAL_CREDIT);
        playLocation(index, LOCATION_REVEAL_CREDIT_POSTFIX);
    }

    // The old total is saved first so that the label counts up from it: 500 with a pick of 200
    // rolls from 500 to 700. Credits are added for every group, LOOT and END included.
    const int64_t before = presenter->currentPayout;
    presenter->currentPayout += pick->credits;
    co_yield RuxoWaitForSeconds(LOCATION_ANIMATION_WAIT_TIME);
    co_yield StartCoroutine(rollUp(before, presenter->currentPayout, winLabelScreen1));

    if (isEnd) {
        co_yield RuxoWaitForSeconds(PICKEM_WAIT_TIME);
        co_yield StartCoroutine(revealRemainingHouses(true));
        co_return;
    }
    // The prize for the second screen hangs on the third sack's pick, so it is read here while
    // that pick is at hand. If there is none, wheelPick stays null and the second screen ends the
    // bonus on the press.
    if (lootCount >= LOOT_SACKS_TO_FIND) {
        Audio::play(VO_ACTUAL_GOLD);
        wheelOutcome = FoundWheel::outcomeOf(pick->bonusGame, "Com05Pickem");
        wheelPick = wheelOutcome ? wheelOutcome->getNextEntry() : nullptr;
        co_yield StartCoroutine(revealRemainingHouses(false));
        co_return;
    }
    inputEnabled = true;
}

// Pairs each reveal left in the outcome with the next free button, then either ends the bonus or
// opens the second screen. Input stays off throughout.
Routine Com05Pickem::revealRemainingHouses(bool endGame)
{
    bool first = true;
    while (const Shared<PickemPick> reveal = outcome->getNextReveal()) {
        const bool isLoot = reveal->groupId == LOOT_GROUP;
        // The board never holds more than three loot sacks; a reveal that would show a fourth is passed over.
        const bool surplusLoot = isLoot && !first && lootRevealedCount >= LOOT_SACKS_TO_FIND;
        first = false;
        const Ref<SceneObject> location = surplusLoot ? nullptr : grabNextButtonAndRemoveIt(LOCATIONS);
        // A reveal without a button, whether passed over or left when the buttons run out, shows
        // nothing and costs no wait, but the loop still uses up the rest.
        if (!location)
            continue;
        const int index = getButtonIndex(location, LOCATIONS);
        updateRevealText(
            index, LOCATIONS, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(reveal->credits), true));
        grayOutRevealText(index, LOCATIONS);
        // Once the player skips, the reveals follow one another quickly, and their sounds would
        // pile up.
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS);
        if (isLoot) {
            playLocation(index, LOCATION_REVEAL_NO_SELECT_SACK_POSTFIX);
            ++lootRevealedCount;
        } else if (reveal->groupId == END_GROUP) {
            playLocation(index, LOCATION_REVEAL_NO_SELECT_END_POSTFIX);
            grayOutEndSprite(index, LOCATIONS);
        } else {
            playLocation(index, LOCATION_REVEAL_NO_SELECT_CREDIT_POSTFIX);
        }
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_LOCATION_REVEALS));
    }
    co_yield RuxoWaitForSeconds(POST_REVEAL_LOCATIONS_WAIT_TIME);
    if (endGame)
        BonusGamePresenter::instance()->gameEnded();
    else
        enableSecondScreen();
}

// Turns input back on, which the last raid press left off, and clears screen1Active so that
// pickMeAnimCallback moves on to the sacks. The second screen has its own label, which starts from
// the total won so far.
void Com05Pickem::enableSecondScreen()
{
    setActive(screen1, false);
    setActive(screen2, true);
    inputEnabled = true;
    screen1Active = false;
    Audio::switchMusicKeyImmediate(BONUS_BG_SCREEN2, MUSIC_FADE_OUT);
    if (winLabelScreen2)
        winLabelScreen2->setText(CreditsEconomy::convertCredits(
            BonusGamePresenter::paidFor(BonusGamePresenter::instance()->currentPayout), true));
    for (int i = 0; i < sackAnimators.count(); ++i)
        playSack(i, STILL_POSTFIX);
}

void Com05Pickem::pickemButtonPressedScreen2(Ref<SceneObject> button)
{
    if (!inputEnabled)
        return;
    // Cleared before the coroutine starts, so a second tap is ignored. Nothing on this screen sets
    // it again, which limits the player to one sack.
    inputEnabled = false;
    StartCoroutine(pickemButtonPressedCoroutineScreen2(button));
}

// A multiplier other than zero takes precedence over credits, so 3 shows as "3X". The payout in
// pickemButtonPressedCoroutineScreen2 makes the same choice, and the two must agree.
std::string Com05Pickem::prizeText(const WheelPick& slice) const
{
    if (slice.multiplier != 0)
        return Localize::text("{0}X", CommonText::formatNumber(slice.multiplier));
    return CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(slice.credits), true);
}

Routine Com05Pickem::pickemButtonPressedCoroutineScreen2(Ref<SceneObject> button)
{
    const int index = getButtonIndex(button, SACKS);
    removeButtonFromSelectableList(button);
    Audio::play(REVEAL_FINAL_SACK);
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    if (!wheelPick) {
        logError("Com05Pickem - the loot sacks have no prize in the outcome, so the bonus ends.");
        presenter->gameEnded();
        co_return;
    }
    updateRevealText(index, SACKS, prizeText(*wheelPick));
    playSack(index, SACK_REVEAL_POSTFIX);

    // The multiplier acts on the whole win, first screen included: 1000 with a multiplier of 3
    // becomes 3000, while 400 credits would make it 1400.
    const int64_t before = presenter->currentPayout;
    if (wheelPick->multiplier != 0)
        presenter->currentPayout *= wheelPick->multiplier;
    else
        presenter->currentPayout += wheelPick->credits;
    co_yield RuxoWaitForSeconds(PRE_REVEAL_SACK_WAIT_TIME);
    co_yield StartCoroutine(rollUp(before, presenter->currentPayout, winLabelScreen2));

    const List<Shared<WheelPick>> others = FoundWheel::slicesNotWon(*wheelPick);
    int slice = 0;
    // other walks the sacks and slice walks the prizes not won; slice does not advance at the
    // player's sack. If sack 1 was picked, sacks 0 and 2 show prizes 0 and 1. The loop ends when
    // either runs out.
    for (int other = 0; other < getButtonLengthInRound(SACKS) && slice < others.count(); ++other) {
        if (other == index)
            continue;
        removeButtonFromSelectableList(getButtonUsingIndexAndRound(other, SACKS));
        updateRevealText(other, SACKS, prizeText(*others[slice++]));
        grayOutRevealText(other, SACKS);
        if (!revealWaitScreen2->isSkipping)
            Audio::play(REVEAL_OTHERS);
        playSack(other, SACK_NOTSELECTED_POSTFIX);
        co_yield StartCoroutine(revealWaitScreen2->wait(BETWEEN_SACK_WAIT_TIME));
    }
    co_yield RuxoWaitForSeconds(POST_REVEAL_SACK_WAIT_TIME);
    presenter->gameEnded();
}

Routine Com05Pickem::pickMeAnimCallback()
{
    // The round is fixed before the wait, because the second screen may open while the animation
    // plays.
    const int round = screen1Active ? LOCATIONS : SACKS;
    const int count = getButtonLengthInRound(round);
    if (count == 0)
        co_return;
    const int index = Random::range(0, count);
    if (isButtonAvailableToSelect(index, round))
        screen1Active ? playLocation(index, PICKME_POSTFIX) : playSack(index, PICKME_POSTFIX);
    Audio::play(screen1Active ? PICK_ME_SOUND : SACK_PICK_ME_SOUND);
    co_yield RuxoWaitForSeconds(PICKEM_WAIT_TIME);
    // Checked again after the wait: the button may have been picked meanwhile, and the still state
    // would then replace its reveal.
    if (isButtonAvailableToSelect(index, round))
        round == LOCATIONS ? playLocation(index, STILL_POSTFIX) : playSack(index, STILL_POSTFIX);
}

} // namespace casino
