/*
 * Runs a pick game in which a pick shows either credits or the lion that ends the round. A press
 * takes the next outcome entry and hands it to revealCredits or revealLion, which show it and pay
 * it. revealCredits then gives input back, or goes to endGame when no entries are left, while
 * revealLion always goes there. The multiplier rises in playElephantTrumpet, which runs beside the
 * payout, so isWaitingForElephantTrumpet keeps the next pick closed until the new value is in
 * place.
 */
#include "games/ani04/ani04ElephantPickemGame.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "bonus/picking/PicksAtTheBet.h"
#include "core/animation/CommonAnimation.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(ani04ElephantPickemGame, PickingGame<PickemOutcome>);

namespace {

constexpr const char* PICK_CREDITS_ANIM_NAME = "reveal";
constexpr const char* PICK_END_ANIM_NAME = "reveal_lion";
constexpr const char* REVEAL_CREDITS_ANIM_NAME = "amount_grayed";
constexpr const char* REVEAL_END_ANIM_NAME = "lion_grayed";
constexpr const char* ELEPHANT_TRUMPET_ANIM_NAME = "elephant_multi_increase";
constexpr const char* WIN_BOX_SHEEN_ANIM_NAME = "winbox_sheens";
constexpr const char* ELEPHANT_TRUMPET_SOUND_NAME = "WHElephantDrinks";
constexpr const char* LION_ROAR_SOUND_KEY = "SafariLionRoarAni04";

void playMapped(const std::string& key)
{
    Audio::play(Audio::soundMap(key));
}

// Takes the credits as the outcome states them and applies amountOf itself. Passing an amount that
// has already been through amountOf would convert it twice.
void showAmount(const PickGameButtonData& elephant, int64_t credits)
{
    elephant.revealNumberLabel->setText(CreditsEconomy::convertCredits(PicksAtTheBet::amountOf(credits)));
}

} // namespace

void ani04ElephantPickemGame::describe(Description<ani04ElephantPickemGame>& type)
{
    type.field("elephantAnimator", &ani04ElephantPickemGame::elephantAnimator)
        .field("winBoxAnimator", &ani04ElephantPickemGame::winBoxAnimator)
        .field("SPARKLE_TRAIL_DUR", &ani04ElephantPickemGame::SPARKLE_TRAIL_DUR)
        .field("SPARKLE_HOLD_DUR", &ani04ElephantPickemGame::SPARKLE_HOLD_DUR)
        .field("SPARKLE_EXPLOSION_DUR", &ani04ElephantPickemGame::SPARKLE_EXPLOSION_DUR)
        .field("WAIT_TO_INCREASE_MULTIPLIER_DUR", &ani04ElephantPickemGame::WAIT_TO_INCREASE_MULTIPLIER_DUR)
        .field("WAIT_FOR_ELEPHANT_TRUMPET_DUR", &ani04ElephantPickemGame::WAIT_FOR_ELEPHANT_TRUMPET_DUR)
        .field("WAIT_FOR_LION_ROAR_DUR", &ani04ElephantPickemGame::WAIT_FOR_LION_ROAR_DUR)
        .field("WAIT_FOR_REVEAL_BAD_VO_DUR", &ani04ElephantPickemGame::WAIT_FOR_REVEAL_BAD_VO_DUR)
        .field("FINISH_REVEAL_DUR", &ani04ElephantPickemGame::FINISH_REVEAL_DUR)
        .field("WAIT_TO_END_GAME_DUR", &ani04ElephantPickemGame::WAIT_TO_END_GAME_DUR);
}

void ani04ElephantPickemGame::init()
{
    PickingGame::init();
    // The board writes every pick, and counts its win, in what the player is paid at the bet, so the summary that
    // follows names that same total, not a base win that the board never showed times the bet.
    PicksAtTheBet::takeOverTheMultiplier();
    Audio::switchMusicKeyImmediate(Audio::soundMap(DEFAULT_BG_MUSIC_KEY));
    playMapped(DEFAULT_INTRO_VO_KEY);
}

Routine ani04ElephantPickemGame::pickemButtonPressedCoroutine(Ref<SceneObject> elephantButton)
{
    // Input stays off for the whole reveal. Only revealCredits turns it on again, and only when
    // entries remain.
    inputEnabled = false;
    const Shared<PickGameButtonData> elephant = getPickGameButtonAndRemoveIt(elephantButton);
    const Shared<PickemPick> pick = outcome->getNextEntry();
    showAmount(*elephant, pick->credits);
    if (pick->isGameOver)
        co_yield StartCoroutine(revealLion(elephant, pick->credits));
    else
        co_yield StartCoroutine(revealCredits(elephant, pick->credits));
}

void ani04ElephantPickemGame::finishRevealingPick(const Shared<PickGameButtonData>& elephantPick)
{
    const Shared<PickemPick> reveal = outcome->getNextReveal();
    // The reveals and the elephants still closed need not match in number. When either is missing,
    // nothing is drawn.
    if (!reveal || !elephantPick)
        return;
    showAmount(*elephantPick, reveal->credits);
    elephantPick->animator->play(reveal->isGameOver ? REVEAL_END_ANIM_NAME : REVEAL_CREDITS_ANIM_NAME);
    // While the player is skipping, the elephant still shows its amount and only the sound is
    // dropped.
    if (!revealWait->isSkipping)
        playMapped(DEFAULT_NOT_CHOSEN_SOUND_KEY);
}

Routine ani04ElephantPickemGame::revealLion(Shared<PickGameButtonData> elephant, int64_t amount)
{
    playMapped(DEFAULT_REVEAL_BAD_SOUND_KEY);
    // This delay and the next count from the same moment and do not hold up the animation. With
    // the default values the roar comes after 0.8 seconds and the voice after 1.
    Audio::playWithDelay(Audio::soundMap(LION_ROAR_SOUND_KEY), WAIT_FOR_LION_ROAR_DUR);
    Audio::playWithDelay(Audio::soundMap(DEFAULT_REVEAL_BAD_VO_KEY), WAIT_FOR_REVEAL_BAD_VO_DUR);
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(elephant->animator, PICK_END_ANIM_NAME));
    // The lion's amount is paid as it stands, without currentMultiplier. Each step is waited for,
    // so the payout is done before the other elephants are shown.
    co_yield StartCoroutine(addCredits(PicksAtTheBet::amountOf(amount)));
    co_yield StartCoroutine(finishRevealingPicks(FINISH_REVEAL_DUR));
    co_yield StartCoroutine(endGame());
}

Routine ani04ElephantPickemGame::revealCredits(Shared<PickGameButtonData> elephant, int64_t amount)
{
    playMapped(DEFAULT_REVEAL_WIN_SOUND_KEY);
    // The flag starts false and flips on each credits pick, so the voice is heard on the second,
    // the fourth and so on.
    if (shouldPlayCreditsVO)
        playMapped(DEFAULT_REVEAL_WIN_VO_KEY);
    shouldPlayCreditsVO = !shouldPlayCreditsVO;
    co_yield StartCoroutine(CommonAnimation::playAnimAndWait(elephant->animator, PICK_CREDITS_ANIM_NAME));

    // At a multiplier of 3, credits of 200 become 600, and that product is both shown and paid. At
    // 1 the elephant already shows the right sum, so the trail is left out.
    if (currentMultiplier > 1) {
        amount *= currentMultiplier;
        co_yield StartCoroutine(sendMultiplierTo(elephant, amount));
    }

    // The entry for this pick has already been taken, so a count of zero means that the round ends
    // on credits, without a lion.
    const bool wasLastPick = outcome->entryCount() < 1;
    // The last pick plays this sound in place of the trumpet, so the multiplier does not rise when
    // no pick is left to use it.
    if (wasLastPick)
        playMapped(DEFAULT_REACHED_MAX_MULTIPLIER_SOUND_KEY);
    else
        StartCoroutine(playElephantTrumpet());
    // The trumpet is not waited for, so the sheen, the payout and the rise of the multiplier
    // overlap.
    winBoxAnimator->play(WIN_BOX_SHEEN_ANIM_NAME);
    co_yield StartCoroutine(addCredits(PicksAtTheBet::amountOf(amount)));

    if (wasLastPick) {
        co_yield StartCoroutine(endGame());
        co_return;
    }
    // The payout can finish before the trumpet. Giving input back at that point would let the next
    // pick be paid at the old multiplier.
    while (isWaitingForElephantTrumpet)
        co_yield nextFrame;
    inputEnabled = true;
}

// The product is written on the elephant only when the trail arrives from the multiplier's label.
// The amount comes in already multiplied, and paying it is left to revealCredits.
Routine ani04ElephantPickemGame::sendMultiplierTo(Shared<PickGameButtonData> elephant, int64_t multipliedAmount)
{
    const Ref<SceneObject> target = elephant->animator->sceneObject();
    playMapped(DEFAULT_MULTIPLIER_TRAVEL_SOUND_KEY);
    co_yield StartCoroutine(animateSparkleTrail({.startObject = currentMultiplierLabel->sceneObject(),
        .endObject = target,
        .dur = SPARKLE_TRAIL_DUR,
        .holdDur = SPARKLE_HOLD_DUR,
        .shouldRotate = true}));
    showAmount(*elephant, multipliedAmount);
    playMapped(DEFAULT_MULTIPLIER_ARRIVE_SOUND_KEY);
    co_yield StartCoroutine(animateSparkleExplosion(target, SPARKLE_EXPLOSION_DUR));
}

Routine ani04ElephantPickemGame::playElephantTrumpet()
{
    isWaitingForElephantTrumpet = true;
    elephantAnimator->play(ELEPHANT_TRUMPET_ANIM_NAME);
    Audio::play(ELEPHANT_TRUMPET_SOUND_NAME);
    co_yield RuxoWaitForSeconds(WAIT_TO_INCREASE_MULTIPLIER_DUR);
    // The increment comes before the text is made, so the label goes from 1 to 2X at once. The
    // pick that set off the trumpet was multiplied earlier, so the new value counts from the next
    // one.
    currentMultiplierLabel->setText(Localize::text("{0}X", ++currentMultiplier));
    co_yield RuxoWaitForSeconds(WAIT_FOR_ELEPHANT_TRUMPET_DUR);
    isWaitingForElephantTrumpet = false;
}

Routine ani04ElephantPickemGame::endGame()
{
    co_yield RuxoWaitForSeconds(WAIT_TO_END_GAME_DUR);
    playMapped(DEFAULT_SUMMARY_VO_KEY);
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
