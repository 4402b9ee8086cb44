/*
 * Runs the board of tiles, where the outcome and not the chosen tile decides what each pick
 * uncovers. A click starts a coroutine that blocks further clicks, takes the next entry, opens the
 * tile and rolls the win up. When the shared pick counter reaches 0, the tiles still closed are
 * revealed one by one in grey and the bonus is told that picking is over. A picked POW leaves its
 * jackpot outcome with the bonus manager, where the bonus looks for it afterwards.
 */
#include "games/com01/SundayComicPickem.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/outcomes/WheelOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/com01/SundayComicBonus.h"
#include "media/audio/Audio.h"
#include "media/text/LabelWrapper.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "platform/widgets/tweens/ColorTween.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(SundayComicPickem, SundayComicStage);

void SundayComicPickem::describe(Description<SundayComicPickem>& type)
{
    type.field("buttonParent", &SundayComicPickem::buttonParent)
        .field("buttonParents", &SundayComicPickem::buttonParents)
        .field("powSymbolSprite", &SundayComicPickem::powSymbolSprite)
        .field("revealAnimaitonWithoutPow", &SundayComicPickem::revealAnimaitonWithoutPow)
        .field("revealAnimaitonWithPow", &SundayComicPickem::revealAnimaitonWithPow)
        .field("tileBackgroundSpriteName", &SundayComicPickem::tileBackgroundSpriteName)
        .method("onPickSelected", &SundayComicPickem::onPickSelected);
}

void SundayComicPickem::onFirstActivation()
{
    makeAllTextsInvisible();
}

void SundayComicPickem::onPickSelected(const Ref<SceneObject>& button)
{
    StartCoroutine(revealPick(button));
}

Routine SundayComicPickem::revealPick(Ref<SceneObject> button)
{
    // Blocks clicks while this reveal runs, or a second tile could spend a pick and start its own
    // rollup before the first had finished.
    setButtonsEnabled(false);
    if (comicBonus->_numberOfPicks > 0) {
        Audio::play(REVEAL_COMIC_ITEM);
        // Spent before the first wait, so the label shows the new count while the tile is still
        // opening.
        --comicBonus->_numberOfPicks;
        comicBonus->updatePicksRemaining();
        // Entries come in the outcome's order whichever tile was touched; the tile only decides
        // where the result is drawn.
        const Shared<PickemPick> pick = comicBonus->pickemOutcome->getNextEntry();
        if (!pick) {
            logError("SundayComicPickem - revealPick - the outcome has fewer picks than it won, so the picking ends.");
            // Forces the counter to the value that the check below waits for, so the end reveal
            // still runs and the bonus does not stall.
            comicBonus->_numberOfPicks = 0;
        } else {
            co_yield StartCoroutine(revealAPick(button, pick, true));
            const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
            // Kept because currentPayout is raised before the rollup: with 100 won so far and a
            // pick of 50, the label runs from paidFor(100) to paidFor(150).
            const int64_t before = presenter->currentPayout;
            presenter->currentPayout += pick->credits;
            co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(before),
                BonusGamePresenter::paidFor(presenter->currentPayout), makeShared<LabelWrapper>(comicBonus->winLabel),
                RollupDelegate(this, &SundayComicPickem::updateCreditsRoll), true, 0, true, true, "", "", true));
            setButtonsEnabled(true);
        }
    }
    if (comicBonus->_numberOfPicks == 0) {
        // Clicks are live again after the last pick. With the counter at -1, a late click passes
        // neither the test for picks left nor the test for 0, so it opens nothing and cannot start
        // the end reveal twice.
        comicBonus->_numberOfPicks = -1;
        comicBonus->updatePicksRemaining();
        StartCoroutine(revealRemainingPicks());
    }
}

Routine SundayComicPickem::revealAPick(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick)
{
    // setButtonsEnabled later re-enables the click handler of each tile, opened ones included. It
    // leaves the touch area alone, so switching that off here is what keeps an opened tile closed
    // to further picks.
    if (const Ref<TouchArea> collider = button->component<TouchArea>())
        collider->setEnabled(false);
    // revealRemainingPicks looks for children named "Button", so the new name is what makes it
    // pass over this tile.
    button->setName("Revealed");
    stopPulsing(button);
    const Ref<SceneObject> tile =
        button->transform()->parent() ? button->transform()->parent()->sceneObject() : nullptr;

    if (!pick->isProgressive) {
        if (const Ref<Label> label = getUILabelFromParent(button)) {
            const Ref<Sprite> face = button->component<Sprite>();
            if (isPick) {
                // Started but not awaited, so that the credits can be written while the animation
                // plays: they appear 0.25 seconds into its 1 second, and the yield on reveal below
                // waits out the remaining 0.75. If there is no animation to copy, that yield has
                // nothing left to wait for.
                const Shared<RuxoCoroutine> reveal = StartCoroutine(playRevealAnimaiton(tile, false));
                co_yield RuxoWaitForSeconds(TIME_BEFORE_PICKED_TEXT);
                label->sceneObject()->setActive(true);
                label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
                // The tiles' texts start out transparent, so the picked credits would never show.
                label->setAlpha(1);
                if (face)
                    face->setSpriteName(tileBackgroundSpriteName);
                co_yield reveal;
            } else {
                label->sceneObject()->setActive(true);
                label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits), true));
                if (face) {
                    face->setSpriteName(tileBackgroundSpriteName);
                    face->setColor(Color::grey());
                }
                label->setColor(Color::grey());
            }
        }
    } else {
        // Hidden while the POW animation plays over the tile; replaceRevealWithBonus shows it
        // again with the POW's face.
        button->setActive(false);
        // Only a picked POW may store the jackpot outcome. One uncovered in the end reveal is just
        // drawn, or the player would be led to a jackpot that was not won.
        if (isPick) {
            const Shared<SlotOutcome> progressive = SlotOutcome::getBonusGameOutcome(
                BonusGameManager::currentBonusGameOutcome, pick->bonusGame, true, false);
            // endPickem reads this entry to choose the next stage. If the outcome is not found,
            // nothing is stored here and the tile still turns into the POW.
            if (progressive)
                BonusGameManager::instance()->outcomes[BonusGameType::CHALLENGE_BONUS] =
                    makeShared<WheelOutcome>(progressive, false, 0, false);
            else
                logError("SundayComicPickem - revealAPick - the POW names the bonus \"" + pick->bonusGame
                    + "\", which the outcome does not hold.");
            Audio::play(POW_SOUND);
            co_yield StartCoroutine(playRevealAnimaiton(tile, true));
        }
        replaceRevealWithBonus(button, isPick);
    }
    // A picked tile is paced by its animation, a missed one by this short wait, which the
    // skippable wait object can shorten.
    if (!isPick)
        co_yield StartCoroutine(revealWait->wait(TIME_TO_WAIT_AFTER_REVEAL));
}

Routine SundayComicPickem::playRevealAnimaiton(Ref<SceneObject> tile, bool withPow)
{
    const Ref<SceneObject> copy =
        SundayComicBonus::copyAnimationOnto(withPow ? revealAnimaitonWithPow : revealAnimaitonWithoutPow, tile);
    // Without a copy there is nothing to watch, so the routine ends at once and the reveal goes on
    // undelayed.
    if (!copy)
        co_return;
    co_yield RuxoWaitForSeconds(TIME_FOR_PICK_ANIMATION);
    destroy(copy);
}

Routine SundayComicPickem::revealRemainingPicks()
{
    co_yield RuxoWaitForSeconds(TIME_BEFORE_REVEALING_MISSES);
    for (int i = 0; i < buttonParents.count(); ++i) {
        const Ref<SceneObject> button =
            buttonParents[i] ? CommonSceneObject::findDirectChild(buttonParents[i], "Button") : nullptr;
        // Passes over tiles already opened, whose buttons were renamed, without using up one of
        // the outcome's reveals.
        if (!button)
            continue;
        // An outcome that holds fewer reveals than tiles leaves the rest closed.
        const Shared<PickemPick> reveal = comicBonus->pickemOutcome->getNextReveal();
        if (!reveal)
            break;
        // Silent while the player skips, so that the sounds of many tiles do not pile up.
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap(REVEAL_NOT_CHOSEN));
        // Waits for each tile in turn: ten closed tiles at 0.2 seconds each take about 2 seconds
        // unless skipped.
        co_yield StartCoroutine(revealAPick(button, reveal, false));
    }
    co_yield RuxoWaitForSeconds(TIME_BEFORE_ENDING_GAME);
    endGame();
}

void SundayComicPickem::replaceRevealWithBonus(const Ref<SceneObject>& button, bool isPick)
{
    button->setActive(true);
    // A POW tile shows no credits, so its text object is removed for good; later lookups of the
    // label on this tile must expect null.
    if (const Ref<Label> label = getUILabelFromParent(button))
        destroy(label->sceneObject());
    const Ref<Sprite> face = button->component<Sprite>();
    if (!face)
        return;
    if (powSymbolSprite) {
        face->setSpriteName(powSymbolSprite->spriteName());
        // The scale is taken along with the sprite name, so the symbol keeps the proportions of
        // its model rather than those of the tile face.
        button->transform()->setLocalScale(powSymbolSprite->transform()->localScale());
    }
    if (!isPick)
        face->setColor(Color::grey());
    face->markChanged();
}

// The text is a sibling of the button, not its child, so the search goes up to the tile and down
// again. A missing step gives null.
Ref<Label> SundayComicPickem::getUILabelFromParent(const Ref<SceneObject>& go)
{
    const Ref<Transform> parent = go ? go->transform()->parent() : nullptr;
    const Ref<SceneObject> text = parent ? CommonSceneObject::findDirectChild(parent->sceneObject(), "Text") : nullptr;
    return text ? text->component<Label>() : nullptr;
}

void SundayComicPickem::setButtonsEnabled(bool isEnabled)
{
    if (!buttonParent)
        return;
    // Includes inactive objects, so a button that is hidden at this moment does not come back with
    // an outdated state.
    for (const Ref<ClickMessage>& message : buttonParent->componentsInChildren<ClickMessage>(Include::Inactive))
        message->setEnabled(isEnabled);
}

void SundayComicPickem::makeAllTextsInvisible()
{
    for (const Ref<SceneObject>& tile : buttonParents) {
        const Ref<SceneObject> text = tile ? CommonSceneObject::findDirectChild(tile, "Text") : nullptr;
        // Uses transparency and leaves the objects' active state alone; revealAPick must therefore
        // make a label visible again when it writes the credits.
        if (const Ref<Label> label = text ? text->component<Label>() : nullptr)
            label->setAlpha(0);
    }
}

void SundayComicPickem::stopPulsing(const Ref<SceneObject>& button)
{
    const Ref<ColorTween> pulse = button->component<ColorTween>();
    if (!pulse)
        return;
    // Disabled first, so that it paints no colour over the white before it goes at the end of the frame.
    pulse->setEnabled(false);
    destroy(pulse);
    if (const Ref<Sprite> face = button->component<Sprite>())
        face->setColor(Color::white());
}

// Receives the running value during a rollup. The amounts have been through paidFor already, so
// none is applied here.
void SundayComicPickem::updateCreditsRoll(int64_t value)
{
    if (comicBonus && comicBonus->winLabel)
        comicBonus->winLabel->setText(CreditsEconomy::convertCredits(value, true));
}

void SundayComicPickem::endGame()
{
    comicBonus->endPickem();
}

} // namespace casino
