/*
 * Plays one level of the store bonus. Once the parent game has loaded, update takes the level's
 * entry from the challenge outcome, hides the reveal texts and shakes a waiting item now and then.
 * A click reaches onPickSelected, which changes the presenter's payout, has the parent roll it up,
 * marks the level as over if the win cannot go on, and starts revealRemainingPicks. That routine
 * deals the entries not won to the items left and then hands control back to the parent. An alpha
 * of 1 on a reveal text marks its item as used.
 */
#include "games/ruru01/RURU01BonusPick.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/challenge/EndReveal.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/outcomes/WheelPick.h"
#include "core/scene/CommonSceneObject.h"
#include "games/ruru01/RURU01BonusGame.h"
#include "media/audio/Audio.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(RURU01BonusPick, RuxoCoroutineBehaviour);

namespace {

constexpr float SHAKE_SECONDS = 0.5f;
constexpr Vec3 SHAKE_DEGREES{0, 0, 5};
constexpr float WIN_ALL_VOICE_DELAY = 1;
constexpr float ICON_Z = -2;
constexpr float EFFECT_Z = -20;

} // namespace

void RURU01BonusPick::describe(Description<RURU01BonusPick>& type)
{
    type.field("buttonSelections", &RURU01BonusPick::buttonSelections)
        .field("revealTexts", &RURU01BonusPick::revealTexts)
        .field("collectAllSceneObject", &RURU01BonusPick::collectAllSceneObject)
        .field("gameOverSceneObject", &RURU01BonusPick::gameOverSceneObject)
        .field("bonusGameParent", &RURU01BonusPick::bonusGameParent)
        .field("revealAllEffectTemplate", &RURU01BonusPick::revealAllEffectTemplate)
        .field("revealEffectTemplate", &RURU01BonusPick::revealEffectTemplate)
        .method("onPickSelected", &RURU01BonusPick::onPickSelected);
}

void RURU01BonusPick::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    shakeTimer = Random::range(MIN_TIME_BETWEEN_SHAKES, MAX_TIME_BETWEEN_SHAKES);
}

void RURU01BonusPick::onDestroy()
{
    // Copies sit under the texts' parents, so they are removed by way of the list that createUnder
    // fills.
    for (const Ref<SceneObject>& created : createdSceneObjects) {
        if (!created)
            continue;
        created->setActive(false);
        destroy(created);
    }
    RuxoCoroutineBehaviour::onDestroy();
}

bool RURU01BonusPick::isRing() const
{
    return bonusGameParent && bonusGameParent->isFinalState();
}

void RURU01BonusPick::update()
{
    RuxoCoroutineBehaviour::update();
    // hasLoaded turns true in the parent's init, so no entry is taken before the bonus has been
    // set up.
    if (!bonusGameParent || !bonusGameParent->hasLoaded)
        return;
    // Done once: a second getNextEntry would move past this level's entry. A missing outcome
    // leaves the flag false, so the next update tries again.
    if (!nextPickAcquired) {
        const Shared<BaseBonusGameOutcome> challenge =
            BonusGameManager::instance()->outcomes.valueOr(BonusGameType::CHALLENGE);
        if (!challenge) {
            logError("RURU01BonusPick - update - there is no challenge outcome.");
            return;
        }
        outcome = challenge.as<WheelOutcome>();
        pick = outcome ? outcome->getNextEntry() : nullptr;
        for (const Ref<Label>& text : revealTexts) {
            if (text)
                text->setAlpha(0);
        }
        nextPickAcquired = true;
    }
    if (isRevealingPicks || buttonSelections.empty())
        return;
    shakeTimer -= Time::delta();
    if (shakeTimer > 0)
        return;
    int index = Random::range(0, buttonSelections.count());
    // Avoids the same item twice running: with five items and 4 drawn after 4, (4 + 2) % 5 gives
    // item 1.
    if (index == lastRnd)
        index = (index + 2) % buttonSelections.count();
    // A hidden item is not shaken but still uses up its turn, as the timer restarts below either
    // way.
    if (buttonSelections[index] && buttonSelections[index]->isActive())
        Tween::shakeRotation(buttonSelections[index], SHAKE_DEGREES, {.time = SHAKE_SECONDS});
    lastRnd = index;
    shakeTimer = Random::range(MIN_TIME_BETWEEN_SHAKES, MAX_TIME_BETWEEN_SHAKES);
}

void RURU01BonusPick::enablePicks(bool enable)
{
    for (const Ref<SceneObject>& button : buttonSelections)
        CommonSceneObject::setObjectCollidersEnabled(button, enable, true);
}

// Tells a win-all entry by arithmetic: no other entry may pay more, and its credits must equal the
// sum of the rest. Among 100, 200, 300 and 600, the 600 qualifies since 100 + 200 + 300 = 600,
// while for the 300 the larger 600 ends the search.
bool RURU01BonusPick::isCollectAll(int index) const
{
    if (!pick || !pick->wins.hasIndex(index))
        return false;
    const int64_t value = pick->wins[index]->credits;
    int64_t others = 0;
    for (int i = 0; i < pick->wins.count(); ++i) {
        const int64_t credits = pick->wins[i]->credits;
        if (i == index || credits == 0)
            continue;
        if (credits > value)
            return false;
        others += credits;
    }
    return value == others;
}

// Gives an empty result when the template, the text or the text's parent is absent, which greyCopy
// accepts. The copy keeps the template's x and y and takes z from the caller.
Ref<SceneObject> RURU01BonusPick::createUnder(const Ref<SceneObject>& original, const Ref<Label>& text, float z)
{
    const Ref<Transform> parent = text ? text->transform()->parent() : nullptr;
    if (!original || !parent)
        return nullptr;
    const Ref<SceneObject> copy = instantiate(original, parent);
    CommonSceneObject::setLayerRecursively(copy, parent->sceneObject()->layer());
    const Vec3 place = copy->transform()->localPosition();
    copy->transform()->setLocalPosition({place.x, place.y, z});
    copy->setActive(true);
    createdSceneObjects.push_back(copy);
    return copy;
}

void RURU01BonusPick::showText(const Ref<Label>& text, const std::string& value)
{
    if (!text)
        return;
    text->sceneObject()->setActive(true);
    // Set even when the value is empty, because this is what isRevealed goes by to see an item as
    // used.
    text->setAlpha(1);
    text->setText(value);
}

void RURU01BonusPick::greyCopy(const Ref<SceneObject>& copy)
{
    if (!copy)
        return;
    EndReveal::greyOut(copy->componentInChildren<Sprite>(Include::Inactive));
    EndReveal::greyOut(copy->componentInChildren<Label>(Include::Inactive));
}

bool RURU01BonusPick::isRevealed(int index) const
{
    return revealTexts.hasIndex(index) && revealTexts[index] && revealTexts[index]->alpha() == 1;
}

void RURU01BonusPick::onPickSelected(const Ref<SceneObject>& button)
{
    // One pick a level: the first click switches every item off, so a second in the same frame takes nothing.
    if (!pick || pickedIndex >= 0 || !bonusGameParent)
        return;
    button->setActive(false);
    pickedIndex = buttonSelections.indexOf(button);
    const Ref<Label> text = revealTexts.hasIndex(pickedIndex) ? revealTexts[pickedIndex] : nullptr;
    const Shared<WheelPick> won = pick->wins[pick->winIndex];
    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The entry says whether the climb goes on, but a win-all shown with its icon and a multiplier
    // both override it below.
    bool continues = won->canContinue;

    if (pick->credits != 0) {
        showText(text, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(won->credits), true));
        // Added before updateScore, whose rollup runs to the payout it finds.
        presenter->currentPayout += won->credits;
        bonusGameParent->updateScore();
        if (isCollectAll(pick->winIndex) && collectAllSceneObject) {
            createUnder(collectAllSceneObject, text, ICON_Z);
            // The icon stands in for the amount; the text stays at alpha 1, so the item still
            // counts as used.
            text->setText("");
            Audio::play(REVEAL_WIN_ALL_SOUND);
            Audio::play(WIN_ALL_VOICE, 1, 0, WIN_ALL_VOICE_DELAY);
            createUnder(revealAllEffectTemplate, text, revealAllEffectTemplate->transform()->localPosition().z);
            continues = true;
        } else if (isCollectAll(pick->winIndex)) {
            text->setText("");
        } else {
            Audio::play(REGISTER_SOUND);
            createUnder(revealEffectTemplate, text, EFFECT_Z);
        }
    } else if (pick->multiplier != 0) {
        showText(text, "");
        // The multiplier counts what is added on top of the win: 1 turns 500 into 1000, and 2
        // turns it into 1500.
        presenter->currentPayout *= pick->multiplier + 1;
        bonusGameParent->updateScore();
        if (collectAllSceneObject) {
            createUnder(collectAllSceneObject, text, ICON_Z);
            Audio::play(REVEAL_WIN_ALL_SOUND);
            createUnder(revealAllEffectTemplate, text, revealAllEffectTemplate->transform()->localPosition().z);
        }
        Audio::play(MULTIPLIER_VOICE);
        continues = true;
    }

    if (!continues) {
        // Read by revealRemainingPicks after the reveals to choose how the level ends.
        gameOver = true;
        if (text)
            text->setAlpha(1);
        // On the ring level a closing item shows an amount, where a lower level shows a copy of
        // gameOverSceneObject in its place.
        if (isRing() && gameOverSceneObject) {
            showText(text, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
        } else if (gameOverSceneObject) {
            createUnder(gameOverSceneObject, text, gameOverSceneObject->transform()->localPosition().z);
            showText(text, "");
        } else {
            showText(text, "");
        }
        Audio::play(CLOSED_SOUND);
    }
    enablePicks(false);
    StartCoroutine(revealRemainingPicks());
}

Routine RURU01BonusPick::revealRemainingPicks()
{
    isRevealingPicks = true;
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_REVEALS);
    const Shared<WheelPick> won = pick->wins[pick->winIndex];
    // When the player won a multiplier or the sum of the rest, the other credit amounts are not
    // greyed.
    const bool othersBright = won->multiplier != 0 || (won->credits != 0 && isCollectAll(pick->winIndex));
    // One item is the player's own, so five items leave four to reveal, even if wins holds more
    // entries.
    const int toReveal = buttonSelections.count() - 1;
    int revealed = 0;
    for (int entry = 0; entry < pick->wins.count() && revealed < toReveal; ++entry) {
        if (entry == pick->winIndex)
            continue;
        ++revealed;
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS_SOUND);
        int item = 0;
        // Entries go to free items in order. With five items, item 0 picked and winIndex 2,
        // entries 0, 1, 3 and 4 land on items 1, 2, 3 and 4, provided each shows its text, which
        // is how isRevealed sees an item as taken.
        while (item < buttonSelections.count() && (item == pickedIndex || isRevealed(item)))
            ++item;
        if (item < buttonSelections.count()) {
            buttonSelections[item]->setActive(false);
            const Ref<Label> text = revealTexts.hasIndex(item) ? revealTexts[item] : nullptr;
            const Shared<WheelPick>& other = pick->wins[entry];
            bool revealedInFull = false;
            if (other->credits != 0) {
                showText(text, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(other->credits), true));
                if (!othersBright)
                    EndReveal::greyOut(text);
                if (isCollectAll(entry)) {
                    if (collectAllSceneObject) {
                        greyCopy(createUnder(collectAllSceneObject, text, ICON_Z));
                        revealedInFull = true;
                    }
                    text->setText("");
                }
            } else if (other->multiplier != 0) {
                revealedInFull = true;
                showText(text, "");
                if (collectAllSceneObject)
                    greyCopy(createUnder(collectAllSceneObject, text, ICON_Z));
            }
            // revealedInFull keeps a win-all or multiplier entry from being drawn over with the
            // closing sign when its canContinue is false.
            if (!other->canContinue && !revealedInFull) {
                if (gameOverSceneObject && isRing()) {
                    showText(text, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(other->credits), true));
                    EndReveal::greyOut(text);
                } else if (gameOverSceneObject) {
                    showText(text, "");
                    greyCopy(
                        createUnder(gameOverSceneObject, text, gameOverSceneObject->transform()->localPosition().z));
                } else {
                    showText(text, "");
                }
            }
        }
        // There is no gap after the last reveal; WAIT_AFTER_REVEALS follows instead.
        if (revealed < toReveal)
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(WAIT_AFTER_REVEALS);
    // endSummary ends the bonus at once, while endGame leaves the choice to the parent, which ends
    // it on the ring level and closes the doors on any other.
    if (gameOver)
        endSummary();
    else
        endGame();
}

void RURU01BonusPick::endGame()
{
    if (bonusGameParent)
        bonusGameParent->gameEnd();
}

void RURU01BonusPick::endSummary()
{
    if (bonusGameParent)
        bonusGameParent->summaryEnd();
}

} // namespace casino
