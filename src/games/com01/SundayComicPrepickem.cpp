/*
 * Runs the banner pick as one chain of coroutines. A button press starts startReveals, which opens
 * the picked banner with the outcome's entry count, has the controller roll that number up, then
 * opens the other banners with random counts and hands over to the controller. Each step is
 * yielded on, so the next one starts only when it has finished. The pause after each banner comes
 * from the revealWait that the base stage creates, and its isSkipping flag also decides whether
 * the remaining reveals make a sound.
 */
#include "games/com01/SundayComicPrepickem.h"

#include "bonus/outcomes/PickemOutcome.h"
#include "core/scene/CommonSceneObject.h"
#include "games/com01/SundayComicBonus.h"
#include "games/com01/SundayComicPickem.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

REGISTER_COMPONENT(SundayComicPrepickem, SundayComicStage);

void SundayComicPrepickem::describe(Description<SundayComicPrepickem>& type)
{
    type.field("pickBanners", &SundayComicPrepickem::pickBanners)
        .field("choiceCardAnimaitonTemplate", &SundayComicPrepickem::choiceCardAnimaitonTemplate)
        .method("onPickButtonSelected", &SundayComicPrepickem::onPickButtonSelected);
}

// The localized word is fetched here because revealPickBanner puts it under each count, so it has
// to be set before a banner can be picked.
void SundayComicPrepickem::onFirstActivation()
{
    localizedPickText = Localize::text(PICKS);
    Audio::switchMusicKey(BACKGROUND_MUSIC, -1);
    Audio::stopMusic(2);
}

void SundayComicPrepickem::onPickButtonSelected(const Ref<SceneObject>& button)
{
    // Nothing in this class clears the flag, so a second press, on the same banner or another,
    // cannot start a second run of reveals.
    if (pickSelected)
        return;
    pickSelected = true;
    Audio::play(ON_PICK_SELECTED1);
    Audio::play(ON_PICK_SELECTED2);
    StartCoroutine(startReveals(button));
}

Routine SundayComicPrepickem::startReveals(Ref<SceneObject> button)
{
    // The pulsing stops on every banner once one is picked.
    for (const Ref<SceneObject>& banner : pickBanners) {
        if (const Ref<SceneObject> face = banner ? CommonSceneObject::findDirectChild(banner, "Button") : nullptr)
            SundayComicPickem::stopPulsing(face);
    }
    // The pressed button is a child of its banner, so the banner to open, and to leave out of the
    // loop below, is the button's parent.
    const Ref<SceneObject> picked =
        button->transform()->parent() ? button->transform()->parent()->sceneObject() : nullptr;
    // The count shown is the number of entries in the pick'em outcome, so the player's choice of
    // banner does not change it. Without a controller or an outcome it is 0.
    const int won = comicBonus && comicBonus->pickemOutcome ? comicBonus->pickemOutcome->entryCount() : 0;
    co_yield StartCoroutine(revealPickBanner(picked, won, false));
    if (comicBonus)
        co_yield StartCoroutine(comicBonus->rollupNumberOfPicks(won));
    co_yield RuxoWaitForSeconds(TIME_AFTER_PICK_ROLLUP);

    for (int i = 0; i < pickBanners.count(); ++i) {
        if (!pickBanners[i] || pickBanners[i] == picked)
            continue;
        // A tap leaves the rest of the reveal silent as well as quick.
        if (!revealWait->isSkipping)
            Audio::play(Audio::soundMap(REVEAL_NOT_CHOSEN));
        // These counts are drawn at random and not taken from the outcome; they are for show.
        co_yield StartCoroutine(
            revealPickBanner(pickBanners[i], Random::range(MIN_BANNER_NUMBER, MAX_BANNER_NUMBER + 1), true));
    }
    co_yield RuxoWaitForSeconds(TIME_BEFORE_ENDING_GAME);
    endGame();
}

// Expects a banner with the direct children "Button" and "Slide Button", the latter holding a
// "Text" and a "Background". If a needed label or sprite is missing, it logs a warning and returns
// without the pause, and the sequence goes on.
Routine SundayComicPrepickem::revealPickBanner(Ref<SceneObject> buttonParent, int amount, bool isGreyed)
{
    const Ref<SceneObject> face = buttonParent ? CommonSceneObject::findDirectChild(buttonParent, "Button") : nullptr;
    const Ref<SceneObject> slide =
        buttonParent ? CommonSceneObject::findDirectChild(buttonParent, "Slide Button") : nullptr;
    const Ref<SceneObject> text = slide ? CommonSceneObject::findChild(slide, "Text", true) : nullptr;
    const Ref<SceneObject> background = slide ? CommonSceneObject::findDirectChild(slide, "Background") : nullptr;
    const Ref<Label> label = text ? text->component<Label>() : nullptr;
    const Ref<Sprite> bannerSprite = face ? face->component<Sprite>() : nullptr;
    const Ref<Sprite> backgroundSprite = background ? background->component<Sprite>() : nullptr;
    if (!label || !bannerSprite || !backgroundSprite) {
        logWarning("Not everything required for the banners is defined.");
        co_return;
    }

    CommonSceneObject::parentsFirstSetActive(slide, true);
    // A count of 5 gives "5", a line break and the localized word.
    label->setText(formatText("{0}\n{1}", amount, localizedPickText));
    if (!isGreyed) {
        // The slide with the count stays hidden while the card animation plays over the button, so
        // the number appears only once the card is gone.
        slide->setActive(false);
        co_yield StartCoroutine(playChoiceCardAnimation(face));
        slide->setActive(true);
    } else {
        // Multiplies the scale that the banner already has, so one at 1.0 shrinks to 0.98.
        buttonParent->transform()->setLocalScale(buttonParent->transform()->localScale() * bannerScaleAmount);
        label->setColor(Color::grey());
        backgroundSprite->setColor(Color::grey());
        bannerSprite->setColor(Color::grey());
    }
    co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
}

Routine SundayComicPrepickem::playChoiceCardAnimation(Ref<SceneObject> button)
{
    // Without a template there is no delay, and the caller shows the count straight away.
    if (!choiceCardAnimaitonTemplate)
        co_return;
    const Ref<SceneObject> card = SundayComicBonus::copyAnimationOnto(choiceCardAnimaitonTemplate, button);
    co_yield RuxoWaitForSeconds(TIME_FOR_PICK_ANIMATION);
    destroy(card);
}

void SundayComicPrepickem::endGame()
{
    if (comicBonus)
        comicBonus->endPrepickem();
}

} // namespace casino
