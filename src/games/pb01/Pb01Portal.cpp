/*
 * Shows a portal of books whose result is settled before the pick. init reads the spin's outcome,
 * hands the bonus it finds to the bonus manager and marks the outcome as challenge or gifting.
 * Those marks, not the chosen book, decide which animations play and which bonus beginBonus
 * creates. isInputEnabled goes off with the first pick and is not turned on again, so a portal
 * takes one pick.
 */
#include "games/pb01/Pb01Portal.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/BonusGameWings.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

REGISTER_COMPONENT(Pb01Portal, ChallengeGame);

namespace {

constexpr float MUSIC_FADEOUT = 2;

// Skips an empty animator, so that a gap in a list or a book with no text does not stop the rest
// of the reveal.
void play(const Ref<Animator>& animator, const std::string& state)
{
    if (animator)
        animator->play(state);
}

} // namespace

void Pb01Portal::describe(Description<Pb01Portal>& type)
{
    type.method("bookSelected", &Pb01Portal::bookSelected)
        .field("bookAnimators", &Pb01Portal::bookAnimators)
        .field("textAnimators", &Pb01Portal::textAnimators);
}

void Pb01Portal::init()
{
    Audio::switchMusicKeyImmediate(Audio::soundMap(BONUS_PORTAL_BG_MUSIC_KEY), MUSIC_FADEOUT);
    Audio::play(PORTAL_VO_SOUND);

    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    bonusOutcome = baseGame->getCurrentOutcome();
    Shared<SlotOutcome> challenge = SlotOutcome::getBonusGameOutcome(bonusOutcome, CHALLENGE_OUTCOME_NAME);
    // The forced name is tried only when the usual one finds nothing; both lead to the same
    // challenge bonus.
    if (!challenge)
        challenge = SlotOutcome::getBonusGameOutcome(bonusOutcome, FORCED_CHALLENGE_OUTCOME_NAME);
    if (challenge) {
        bonusOutcome->isChallenge = true;
        manager->outcomes.set(BonusGameType::CHALLENGE, makeShared<NewBaseBonusGameOutcome>(challenge, false));
    }
    // Looked up whether or not a challenge was found. If both are there the challenge wins,
    // because the reveal and beginBonus test isChallenge first.
    if (const Shared<SlotOutcome> freeSpins = SlotOutcome::getBonusGameOutcome(bonusOutcome, FREESPIN_OUTCOME_NAME)) {
        bonusOutcome->isGifting = true;
        manager->outcomes.set(BonusGameType::GIFTING, makeShared<FreeSpinsOutcome>(freeSpins));
    }
    if (manager->wings)
        manager->wings->forceShowPortalWings(true);

    // With neither bonus a pick would start free spins that have no outcome, so the portal ends as the others do.
    if (!bonusOutcome->isChallenge && !bonusOutcome->isGifting) {
        // With input off and _didInit still false, neither a tap nor the autospin pick can start a
        // bonus after this return.
        isInputEnabled = false;
        logError("Portal Data wasn't in expected format, terminating the portal!");
        BonusGamePresenter::instance()->gameEnded();
        return;
    }
    _didInit = true;
}

void Pb01Portal::update()
{
    ChallengeGame::update();
    if (!pickIdle.hasPassedWhile(isTakingPicks()))
        return;
    List<Ref<SceneObject>> books;
    // Empty entries are left out, so that the automatic pick lands on a real book.
    for (const Ref<Animator>& book : bookAnimators) {
        if (book)
            books.push_back(book->sceneObject());
    }
    // Takes the same way as a tap, and so passes the same one-pick check.
    if (const Ref<SceneObject> book = AutospinIdle::pickAmong(books))
        bookSelected(book);
}

void Pb01Portal::bookSelected(Ref<SceneObject> obj)
{
    if (!isInputEnabled)
        return;
    // Cleared before the routine starts, so that a second tap during the reveal is dropped.
    isInputEnabled = false;
    StartCoroutine(bookSelectedCoroutine(obj));
}

Routine Pb01Portal::bookSelectedCoroutine(Ref<SceneObject> obj)
{
    const Ref<Animator> book = obj ? obj->component<Animator>() : nullptr;
    const int index = bookAnimators.indexOf(book);
    // A text belongs to the book at the same index. The check covers a book that is not in the
    // list and a list of texts shorter than that of the books.
    const Ref<Animator> text = textAnimators.hasIndex(index) ? textAnimators[index] : nullptr;

    Audio::play(Audio::soundMap(PORTAL_BOOK_REVEAL_SOUND_KEY));
    // For a challenge the picked book plays reveal_picking and the others later play
    // reveal_freespinsGray; for free spins it is the other way round.
    const char* reveal = bonusOutcome->isChallenge ? REVEAL_PICKING_ANIM_NAME : REVEAL_FREESPINS_ANIM_NAME;
    play(book, reveal);
    play(text, reveal);
    co_yield RuxoWaitForSeconds(REVEAL_ANIM_LENGTH);

    // The others grey on the bonus that was not won, all at once.
    const char* grey = bonusOutcome->isChallenge ? REVEAL_GRAY_FREESPINS_ANIM_NAME : REVEAL_GRAY_PICKING_ANIM_NAME;
    for (int i = 0; i < bookAnimators.count(); ++i) {
        if (i == index)
            continue;
        Audio::play(Audio::soundMap(PORTAL_BOOK_REVEAL_OTHERS_SOUND_KEY));
        play(bookAnimators[i], grey);
    }
    for (int i = 0; i < textAnimators.count(); ++i) {
        if (i != index)
            play(textAnimators[i], grey);
    }
    co_yield RuxoWaitForSeconds(REVEAL_ANIM_LENGTH);
    // Together with the two reveals this makes 1.5 + 1.5 + 1 = 4 seconds from the pick to the
    // bonus.
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_ENDING_PORTAL);
    beginBonus();
}

void Pb01Portal::beginBonus()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    BonusGameManager::currentBaseGame = Ref<SlotBaseGame>(SlotBaseGame::instance());
    // The portal is ended before the next bonus is created and shown, so that the two do not
    // overlap.
    BonusGamePresenter::instance()->endPortalGame();
    manager->create(bonusOutcome->isChallenge ? "challenge" : "gifting");
    manager->show();
}

} // namespace casino
