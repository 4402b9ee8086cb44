/*
 * Runs a repeating rush animation while the mystery gift chance is increased. Two sets of objects
 * exist, one for bets that qualify and one for those that do not, and setAnimationPieces points
 * parent, rushIcon and rushFlash at one of them. loopAnimation works through these three, sliding
 * the set in, popping its pieces up and hiding it again.
 */
#include "store/mysterygift/sweetsurprize/SweetSurpriseAnimation.h"

#include "app/GameState.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "lobby/data/LobbyGame.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/games/SlotBaseGame.h"
#include "store/mysterygift/MysteryGift.h"

namespace casino {

REGISTER_COMPONENT(SweetSurpriseAnimation, RuxoCoroutineBehaviour);

void SweetSurpriseAnimation::describe(Description<SweetSurpriseAnimation>& type)
{
    type.field("qualifiedElementsParent", &SweetSurpriseAnimation::qualifiedElementsParent)
        .field("nonQualifiedElementsParent", &SweetSurpriseAnimation::nonQualifiedElementsParent)
        .field("rushImageQualified", &SweetSurpriseAnimation::rushImageQualified)
        .field("rushImageNonQualified", &SweetSurpriseAnimation::rushImageNonQualified)
        .field("rushFlashQualified", &SweetSurpriseAnimation::rushFlashQualified)
        .field("rushFlashNonQualified", &SweetSurpriseAnimation::rushFlashNonQualified)
        .field("backgroundSprite", &SweetSurpriseAnimation::backgroundSprite);
}

void SweetSurpriseAnimation::onStart()
{
    // Both sets are put in their hidden state before one is chosen and the loop starts, so the
    // first slide begins off its resting place.
    resetAnimation(false);
    setAnimationPieces();
    StartCoroutine(loopAnimation());
}

float SweetSurpriseAnimation::hiddenY() const
{
    // One and a half times the background's height scale: a scale of 100 gives 150. Without a
    // background it is 0, which is also the resting height, so the set would not move vertically.
    return backgroundSprite ? 1.5f * backgroundSprite->localScale().y : 0.0f;
}

void SweetSurpriseAnimation::resetAnimation(bool isHardReset)
{
    for (const Ref<SceneObject>& set : {qualifiedElementsParent, nonQualifiedElementsParent}) {
        if (set)
            CommonTransform::setY(set->transform(), hiddenY());
    }
    for (const Ref<SceneObject>& piece :
        {rushImageQualified, rushImageNonQualified, rushFlashQualified, rushFlashNonQualified}) {
        if (!piece)
            continue;
        piece->transform()->setLocalScale(VERY_SMALL);
        piece->setActive(false);
    }
    // A hard reset also switches the two parents off; prepareAnimation is what turns one of them
    // on again.
    if (isHardReset) {
        SafeSet::sceneObjectActive(qualifiedElementsParent, false);
        SafeSet::sceneObjectActive(nonQualifiedElementsParent, false);
    }
}

void SweetSurpriseAnimation::setAnimationPieces()
{
    const Held<SlotBaseGame> baseGame = SlotBaseGame::instance();
    const Shared<LobbyGame> game = GameState::game();
    // A wager equal to the minimum qualifies: 500 against a minimum of 500 passes. With no base
    // game or no current game the bet counts as not qualified.
    const bool isQualified = baseGame && game && baseGame->currentWager >= game->specialGameMinQualifyingAmount();
    parent = isQualified ? qualifiedElementsParent : nonQualifiedElementsParent;
    rushIcon = isQualified ? rushImageQualified : rushImageNonQualified;
    rushFlash = isQualified ? rushFlashQualified : rushFlashNonQualified;
}

void SweetSurpriseAnimation::prepareAnimation(bool isQualifiedBet)
{
    SafeSet::sceneObjectActive(qualifiedElementsParent, isQualifiedBet);
    SafeSet::sceneObjectActive(nonQualifiedElementsParent, !isQualifiedBet);
    // The set shown follows the argument, while the pieces are chosen from the current wager, so
    // the wager should be up to date before this call.
    setAnimationPieces();
}

Routine SweetSurpriseAnimation::loopAnimation()
{
    while (true) {
        // The event is checked once per round, so a round that has begun plays to its end, about
        // 11 seconds, even if the event stops meanwhile.
        if (!MysteryGift::isIncreasedMysteryGiftChance()) {
            // Once the event is over the rush stays away, until the overlay starts it again.
            resetAnimation(true);
            co_yield nextFrame;
            co_return;
        }
        co_yield nextFrame;
        if (parent)
            Tween::moveTo(parent, Vec3{0, 0, 0}, {.time = 1.0f, .ease = Ease::InOutQuad, .local = true});
        // Matches the length of the slide, so the flash and icon appear once the set is in place.
        co_yield WaitSeconds{1.0f};

        SafeSet::sceneObjectActive(rushFlash, true);
        SafeSet::sceneObjectActive(rushIcon, true);
        if (rushFlash)
            Tween::scaleTo(rushFlash, Vec3{1, 1, 1}, {.time = 0.5f, .ease = Ease::OutElastic});
        if (rushIcon)
            Tween::scaleTo(rushIcon, Vec3{1, 1, 1}, {.time = 2.0f, .ease = Ease::OutElastic});
        // Long enough for both scale tweens, the longer of which takes 2 seconds, and leaves the
        // full-size icon up for about 3 more.
        co_yield WaitSeconds{5.0f};

        for (const Ref<SceneObject>& piece : {rushFlash, rushIcon}) {
            if (!piece)
                continue;
            // The pieces are shrunk again so that the next round can grow them from the same
            // start.
            piece->transform()->setLocalScale(VERY_SMALL);
            piece->setActive(false);
        }
        // The set jumps back without a tween and stays away for the 5 seconds before the next
        // round.
        if (parent)
            CommonTransform::setY(parent->transform(), hiddenY());
        co_yield WaitSeconds{5.0f};
    }
}

} // namespace casino
