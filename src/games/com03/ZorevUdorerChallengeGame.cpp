/*
 * Plays the rescue level by level from a wheel outcome. changeLevel takes the next entry, dresses
 * the doors and opens input; doorClicked closes input and starts revealDoors, which opens the
 * picked door, counts up the win, opens the other doors and then either starts changeLevel again
 * or ends the bonus. The routines share wheelPick, so the reveals of one level must be over before
 * changeLevel replaces it. Prompts on the doors run beside this, only while input is open, and the
 * intro voices chain on their own.
 */
#include "games/com03/ZorevUdorerChallengeGame.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/text/CommonText.h"
#include "games/com03/ZorevUdorerChallengeDoor.h"
#include "media/audio/Audio.h"
#include "media/audio/AudioEvent.h"
#include "media/audio/PlayingAudio.h"
#include "media/audio/PlaylistInfo.h"
#include "media/text/Localize.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/engine/Random.h"
#include "platform/render/Texture.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextureWidget.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/animation/UISpriteAnimator.h"

namespace casino {

REGISTER_COMPONENT(ZorevUdorerChallengeGame, ChallengeGame);

namespace {

constexpr const char* ROUND_TEXT = "round_{0}_sans_colon";

// Levels count from 0, which suits the texture list and the door stages; text shown to the player
// adds 1.
int indexOf(ZorevUdorerChallengeGame::GameStageEnum level)
{
    return static_cast<int>(level);
}

void setText(const Ref<Label>& label, const std::string& text)
{
    if (label)
        label->setText(text);
}

} // namespace

void ZorevUdorerChallengeGame::describe(Description<ZorevUdorerChallengeGame>& type)
{
    type.field("doors", &ZorevUdorerChallengeGame::doors)
        .field("background", &ZorevUdorerChallengeGame::background)
        .field("levelBkgTextures", &ZorevUdorerChallengeGame::levelBkgTextures)
        .field("scoreLabel", &ZorevUdorerChallengeGame::scoreLabel)
        .field("roundLabel", &ZorevUdorerChallengeGame::roundLabel)
        .field("roundBackLabel", &ZorevUdorerChallengeGame::roundBackLabel)
        .field("daleBonusLabel", &ZorevUdorerChallengeGame::daleBonusLabel)
        .field("daleBonusBackLabel", &ZorevUdorerChallengeGame::daleBonusBackLabel)
        .field("daleExplosionLeft", &ZorevUdorerChallengeGame::daleExplosionLeft)
        .field("daleExplosionRight", &ZorevUdorerChallengeGame::daleExplosionRight)
        .field("daleJackpotValueAnim", &ZorevUdorerChallengeGame::daleJackpotValueAnim)
        .field("transitionAnim", &ZorevUdorerChallengeGame::transitionAnim)
        .field("winBoxAnim", &ZorevUdorerChallengeGame::winBoxAnim)
        .method("doorClicked", &ZorevUdorerChallengeGame::doorClicked);
}

// Without a wheel outcome there is nothing to play, so the bonus is ended at once, before a level,
// the music or the voices start.
void ZorevUdorerChallengeGame::init()
{
    wheelOutcome = BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE).as<WheelOutcome>();
    if (!wheelOutcome) {
        logError("ZorevUdorerChallengeGame - init - the bonus has no wheel outcome, so it ends.");
        _didInit = true;
        endBonus();
        return;
    }
    StartCoroutine(changeLevel(GameStageEnum::STAGE_1));
    setText(scoreLabel, CreditsEconomy::convertCredits(0, true));
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback(this, &ZorevUdorerChallengeGame::pickMeAnimCallback));
    _didInit = true;
    if (const Shared<PlaylistInfo> playlist = PlaylistInfo::find(BACKGROUND_MUSIC))
        playlist->reset();
    Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC, 0);
    playNextIntroVoiceOver();
}

// The prompt timer stands still while a door is being revealed or the level is changing, and for
// good once the bonus has ended. The base class is updated regardless.
void ZorevUdorerChallengeGame::update()
{
    if (inputEnabled && _didInit && pickMeController && !hasEnded)
        pickMeController->update();
    ChallengeGame::update();
}

// Plays the intro lines one after another, each started by the end of the one before. The counter
// starts at -1 and is raised first, so the calls use entries 0, 1 and 2, and the fourth finds 3
// and stops. If a line yields no playing audio, no listener is attached and the chain ends there.
void ZorevUdorerChallengeGame::playNextIntroVoiceOver()
{
    ++currentIntroVoNum;
    if (currentIntroVoNum >= static_cast<int>(std::size(INTRO_VO_SOUNDS)))
        return;
    if (const Ref<PlayingAudio> voice = Audio::play(INTRO_VO_SOUNDS[currentIntroVoNum]))
        voice->addListeners({{"end", {this, &ZorevUdorerChallengeGame::introVoiceOverComplete}}});
}

void ZorevUdorerChallengeGame::introVoiceOverComplete(const AudioEvent&, Ref<PlayingAudio>)
{
    playNextIntroVoiceOver();
}

// Draws one door at random and does not draw again: if that door is already open, this turn passes
// without a prompt.
Routine ZorevUdorerChallengeGame::pickMeAnimCallback()
{
    if (doors.empty())
        co_return;
    const Ref<ZorevUdorerChallengeDoor> door = doors[Random::range(0, doors.count())];
    if (door && !door->isRevealed())
        co_yield StartCoroutine(door->playPickMe());
}

// The name is taken by value because callers pass a literal, and the temporary string made from it
// must survive the suspensions. A missing clip player ends the wait at once.
Routine ZorevUdorerChallengeGame::waitForClip(Ref<ClipPlayer> clip, std::string name)
{
    if (!clip)
        co_return;
    clip->play(name);
    while (clip->isPlaying(name))
        co_yield nullptr;
}

// Each call consumes one entry of the outcome, so it must run once per level. If no entry is left,
// the bonus ends before the doors are touched.
Routine ZorevUdorerChallengeGame::changeLevel(GameStageEnum nextLevel)
{
    currentLevel = nextLevel;
    wheelPick = wheelOutcome->getNextEntry();
    if (!wheelPick) {
        logError("ZorevUdorerChallengeGame - changeLevel - the outcome has no level left, so the bonus ends.");
        endBonus();
        co_return;
    }
    // The first level has no level to move on from, and init starts its music, so the transition
    // and the music switch are for later levels only.
    if (nextLevel != GameStageEnum::STAGE_1) {
        if (transitionAnim)
            transitionAnim->sceneObject()->setActive(true);
        Audio::play(INCREASE_LVL_WHOOSH_SOUND);
        co_yield StartCoroutine(waitForClip(transitionAnim, TRANSITION_ANIM_NAME));
        if (transitionAnim)
            transitionAnim->sceneObject()->setActive(false);
        Audio::switchMusicKeyImmediate(BACKGROUND_MUSIC, 0);
        // One wait object serves the reveals of successive levels, so it is reset before the next
        // level uses it.
        revealWait->reset();
    }
    const std::string round = Localize::textUpper(ROUND_TEXT, CommonText::formatNumber(indexOf(nextLevel) + 1));
    setText(roundLabel, round);
    setText(roundBackLabel, round);
    // The jackpot shown is the credit value of the first win marked DALE, at the player's bet. If
    // the level has none, the labels keep their earlier text.
    for (const Shared<WheelPick>& win : wheelPick->wins) {
        if (win->extraData == DALE) {
            const std::string jackpot = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(win->credits), true);
            setText(daleBonusLabel, jackpot);
            setText(daleBonusBackLabel, jackpot);
            break;
        }
    }
    // Clears each door's revealed flag as well as its look; revealOthers finds doors to open by
    // that flag, so this must be done before a pick is accepted.
    for (const Ref<ZorevUdorerChallengeDoor>& door : doors) {
        door->resetDoor();
        door->changeDoorStyle(indexOf(nextLevel));
    }
    if (background && levelBkgTextures.hasIndex(indexOf(nextLevel)))
        background->setMainTexture(levelBkgTextures[indexOf(nextLevel)]);
    if (daleJackpotValueAnim)
        daleJackpotValueAnim->play(DALE_JACKPOT_VALUE_ANIM_NAME);
    // The explosions are started without being waited for, so they do not delay the opening of
    // input.
    if (daleExplosionLeft)
        daleExplosionLeft->StartCoroutine(daleExplosionLeft->play());
    if (daleExplosionRight)
        daleExplosionRight->StartCoroutine(daleExplosionRight->play());
    // Comes last, so a click cannot pick a door before the level's entry, labels and doors are in
    // place.
    inputEnabled = true;
}

// Accepts one pick per level: input is closed before anything else and is opened again by the next
// changeLevel. The exception is an object without a door component, which does not use up the
// pick.
void ZorevUdorerChallengeGame::doorClicked(const Ref<SceneObject>& selectedDoor)
{
    if (!inputEnabled || hasEnded)
        return;
    inputEnabled = false;
    const Ref<ZorevUdorerChallengeDoor> door =
        selectedDoor ? selectedDoor->component<ZorevUdorerChallengeDoor>() : nullptr;
    if (!door) {
        logError("selectedDoor was missing the ZorevUdorerChallengeDoor component!");
        inputEnabled = true;
        return;
    }
    StartCoroutine(revealDoors(door));
}

// Runs one level from pick to finish. Each stage is waited for, because the later ones read the
// same wheelPick and the same payout.
Routine ZorevUdorerChallengeGame::revealDoors(Ref<ZorevUdorerChallengeDoor> pickedDoor)
{
    co_yield StartCoroutine(openPickedDoor(pickedDoor));

    const int64_t credits = wheelPick->credits;
    // An entry worth nothing skips the win box and the count-up, and leaves the payout as it was.
    if (credits != 0) {
        const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
        if (winBoxAnim) {
            winBoxAnim->sceneObject()->setActive(true);
            winBoxAnim->play(WIN_BOX_ANIM);
        }
        // The levels count in credits of the smallest bet; the win shows what the player is paid.
        co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(presenter->currentPayout),
            BonusGamePresenter::paidFor(presenter->currentPayout + credits), scoreLabel, true, 0, true, true, {}, {},
            true));
        if (winBoxAnim) {
            winBoxAnim->stop();
            winBoxAnim->sceneObject()->setActive(false);
        }
        // Added only after the count-up, which reads the old payout for both ends. With 500 held
        // and 200 won, the label runs from the paid value of 500 to that of 700, and the payout
        // then becomes 700; adding first would show 700 to 900. The total itself stays in credits
        // of the smallest bet.
        presenter->currentPayout += credits;
    }
    co_yield RuxoWaitForSeconds(WAIT_AFTER_PICK_REVEAL);

    co_yield StartCoroutine(revealOthers());
    co_yield RuxoWaitForSeconds(WAIT_AFTER_ALL_REVEALED);

    // There is no fifth level: a last entry that would go on ends the rescue all the same.
    if (wheelPick->canContinue && currentLevel != GameStageEnum::STAGE_4)
        StartCoroutine(changeLevel(static_cast<GameStageEnum>(indexOf(currentLevel) + 1)));
    else
        endBonus();
}

// The hostage is tested first because her entry may also be one that cannot continue, as on a last
// level; testing canContinue first would show the villain instead. For other entries, canContinue
// separates credits from the villain.
Routine ZorevUdorerChallengeGame::openPickedDoor(Ref<ZorevUdorerChallengeDoor> door)
{
    const int stage = indexOf(currentLevel);
    if (wheelPick->extraData == DALE)
        co_yield StartCoroutine(door->playDalePickRevealAnimation(wheelPick->credits, stage));
    else if (wheelPick->canContinue)
        co_yield StartCoroutine(door->playValueRevealAnimation(wheelPick->credits, stage));
    else
        co_yield StartCoroutine(door->playGameEndRevealAnimation());
}

Routine ZorevUdorerChallengeGame::revealOthers()
{
    // Gives each win other than the picked one to the first door still closed. With three wins,
    // winIndex 1 and the third door picked, win 0 opens the first door and win 2 the second. Doors
    // are filled in list order, whatever the order of the picks.
    for (int index = 0; index < wheelPick->wins.count(); ++index) {
        if (index == wheelPick->winIndex)
            continue;
        const Shared<WheelPick>& win = wheelPick->wins[index];
        for (const Ref<ZorevUdorerChallengeDoor>& door : doors) {
            if (door->isRevealed())
                continue;
            // Same order of tests as for the picked door. A win that continues but holds no
            // credits opens nothing, so its door stays free for the next win.
            if (win->extraData == DALE)
                door->revealUnpickedDale(win->credits);
            else if (!win->canContinue)
                door->revealUnpickedGameEnd();
            else if (win->credits != 0)
                door->revealUnpickedValue(win->credits);
            break;
        }
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
}

// Several paths can lead here, among them the failures in init and changeLevel, so the flag makes
// sure the presenter is told only once.
void ZorevUdorerChallengeGame::endBonus()
{
    if (hasEnded)
        return;
    hasEnded = true;
    inputEnabled = false;
    BonusGamePresenter::instance()->gameEnded();
}

} // namespace casino
