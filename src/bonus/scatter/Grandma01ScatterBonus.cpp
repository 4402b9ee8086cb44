/*
 * Lays out one snow pile per anchor, waits for a click and then reveals the prizes in a timed
 * sequence. Set-up takes the prizes, builds the piles and only then lets input through; until the
 * click, a panting loop and a repeating pick-me animation run side by side. One flag keeps both
 * going, and the click clears it before the results start. The win is known from the start, so the
 * chosen pile only decides where it appears, and the same amount is paid at the end.
 */
#include "bonus/scatter/Grandma01ScatterBonus.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/scatter/ScatterBonusIcon.h"
#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(Grandma01ScatterBonus, ChallengeGame);

namespace {

// Roughly three pants a second.
constexpr float DOG_PANT_INTERVAL = 0.3332f;
constexpr float PICKED_HOLD = 1;
constexpr float TITLES_GONE_WAIT = 0.5f;
// Spent twice for each pile not picked, before and after its reveal. With five piles the fixed
// waits add up to 1 + 0.5 + 4 × 0.2 + 1 = 3.3 seconds.
constexpr float REVEAL_STEP = 0.1f;
constexpr float END_WAIT = 1;
constexpr const char* PICK_ME_STATE = "grandma01_SB_PickObject_snow1_PickMe";

// Turns off the label's own fitting before setting the scale, so that a long and a short amount
// keep the same size instead of each being fitted alone.
void keepScale(const Ref<Label>& label, Vec3 scale)
{
    if (!label)
        return;
    label->shrinkToFit = false;
    label->transform()->setLocalScale(scale);
}

} // namespace

void Grandma01ScatterBonus::describe(Description<Grandma01ScatterBonus>& type)
{
    type.method("onIconClicked", &Grandma01ScatterBonus::onIconClicked)
        .field("title", &Grandma01ScatterBonus::title)
        .field("title2", &Grandma01ScatterBonus::title2)
        .field("title3", &Grandma01ScatterBonus::title3)
        .field("threeSnowPanel", &Grandma01ScatterBonus::threeSnowPanel)
        .field("fourSnowPanel", &Grandma01ScatterBonus::fourSnowPanel)
        .field("fiveSnowPanel", &Grandma01ScatterBonus::fiveSnowPanel)
        .field("pickIcon", &Grandma01ScatterBonus::pickIcon)
        .field("revealTemplate", &Grandma01ScatterBonus::revealTemplate)
        .field("disabledStyle", &Grandma01ScatterBonus::disabledStyle);
}

const List<Ref<SceneObject>>& Grandma01ScatterBonus::panelFor(int scatterCount) const
{
    return ScatterPrizes::panelFor(scatterCount, threeSnowPanel, fourSnowPanel, fiveSnowPanel);
}

// Input is off while the piles are built and comes back only when prizes, icons and the pick-me
// timer are ready, because a click leads straight into showResults, which uses them.
void Grandma01ScatterBonus::init()
{
    WidgetExt::disableAllMouseInput();
    prizes = ScatterPrizes::take();
    // Maps prize names to animator states. A name that is not listed is used as the state name
    // itself when the reveal looks it up.
    animationNameDictionary = {{"fruitcake", "grandma01_SB_PickObject_snow1_Reveal_M5"},
        {"shoes", "grandma01_SB_PickObject_snow1_Reveal_M7"}, {"eggnog", "grandma01_SB_PickObject_snow1_Reveal_M6"}};

    for (const Ref<SceneObject>& anchor : panelFor(prizes.extraInfo)) {
        const Ref<SceneObject> pile = instantiate(pickIcon, anchor->transform());
        pile->transform()->setLocalPosition(Vec3::zero());
        // The piles stand at full size: a pile of no size could be neither seen nor picked.
        pile->transform()->setLocalScale(Vec3::one());
        // Clicks on a pile's parts are sent to this object, where onIconClicked is registered by
        // name in describe.
        for (const Ref<ClickMessage>& message : pile->componentsInChildren<ClickMessage>(Include::Inactive))
            message->target = sceneObject();
        // Icons and piles are added together, so one index serves both lists; showResults finds
        // the pile and then uses the same index for its icon.
        currentBonusIcons.push_back(pile->componentInChildren<ScatterBonusIcon>(Include::Inactive));
        snowPiles.push_back(pile);
    }
    for (int i = 0; i < prizes.revealedNames.count() && i < currentBonusIcons.count(); ++i)
        currentBonusIcons[i]->iconName = prizes.revealedNames[i];
    // One scale is worked out from the first icon's label and later given to all amounts, so the
    // piles match in size.
    if (!currentBonusIcons.empty() && currentBonusIcons.front()->winAmountTextStyler)
        minTextScaleX = prizes.commonTextScale(currentBonusIcons.front()->winAmountTextStyler->label, minTextScaleX);

    _didInit = true;
    pickMeController.emplace(
        MIN_TIME_PICKME, MAX_TIME_PICKME, Delegate<Routine()>(this, &Grandma01ScatterBonus::pickMeCallback));
    WidgetExt::enableAllMouseInput();
    shouldAnimate = true;
    Audio::playWithDelay(SNOW_INITIATE_SOUND, DOG_BARK_DELAY);
    Audio::switchMusicKeyImmediate(BG_MUSIC);
    StartCoroutine(pantWhileWaiting());
}

void Grandma01ScatterBonus::update()
{
    ChallengeGame::update();
    // The pick-me timer moves only between the end of init and the click; clearing the flag stops
    // new pick-me animations.
    if (shouldAnimate && _didInit && pickMeController)
        pickMeController->update();
}

Routine Grandma01ScatterBonus::pantWhileWaiting()
{
    // The first pant waits a frame. The flag is then tested before each sound, so after a click
    // the loop ends at its next test without panting again.
    co_yield nextFrame;
    while (shouldAnimate) {
        Audio::play(DOG_PANT_SOUND);
        co_yield RuxoWaitForSeconds(DOG_PANT_INTERVAL);
    }
}

Routine Grandma01ScatterBonus::pickMeCallback()
{
    if (currentBonusIcons.empty())
        co_return;
    // Icons are drawn afresh each time, so the same pile may be chosen twice in a row.
    const Ref<ScatterBonusIcon> icon = currentBonusIcons[Random::range(0, currentBonusIcons.count())];
    co_yield nextFrame;
    if (icon->iconAnimator)
        icon->iconAnimator->play(PICK_ME_STATE);
    Audio::play(SNOW_PICKME_SOUND);
}

void Grandma01ScatterBonus::onIconClicked(Ref<SceneObject> snowPile)
{
    // Cleared before the results start, so the panting and the pick-me timer stop with the click.
    shouldAnimate = false;
    StartCoroutine(showResults(snowPile));
}

Routine Grandma01ScatterBonus::showResults(Ref<SceneObject> snowPile)
{
    ScatterPrizes::markSummarySeen();
    // All piles lose their touch areas before the first wait, which keeps a second click from
    // starting another reveal.
    for (const Ref<SceneObject>& pile : snowPiles) {
        if (const Ref<TouchArea> area = pile->componentInChildren<TouchArea>(Include::Inactive))
            area->setEnabled(false);
    }
    Audio::play(REVEAL_SNOW_SOUND);

    int picked = -1;
    for (int i = 0; i < snowPiles.count(); ++i) {
        // The clicked object may be the pile or something inside it, so both count as a match. If
        // none matches, picked stays -1 and every pile is revealed as not picked, while the payout
        // is unchanged.
        if (snowPiles[i] == snowPile || snowPile->transform()->isWithin(snowPiles[i]->transform()))
            picked = i;
    }
    const Vec3 commonScale{minTextScaleX, minTextScaleX, 1};
    if (picked >= 0) {
        const Ref<ScatterBonusIcon>& icon = currentBonusIcons[picked];
        if (icon->iconAnimator)
            icon->iconAnimator->play(
                animationNameDictionary.valueOr(prizes.currentWonSymbolName, prizes.currentWonSymbolName));
        // The text goes in first and the common scale follows.
        writeCredits(icon, prizes.wonCredits);
        keepScale(icon->winAmountTextStyler ? icon->winAmountTextStyler->label : nullptr, commonScale);
        keepScale(icon->textShadow, commonScale);
    }
    co_yield RuxoWaitForSeconds(PICKED_HOLD);

    for (const Ref<Label>& shown : {title, title2, title3}) {
        if (shown)
            destroy(shown->sceneObject());
    }
    co_yield RuxoWaitForSeconds(TITLES_GONE_WAIT);

    for (int i = 0; i < currentBonusIcons.count(); ++i) {
        if (i == picked)
            continue;
        const Ref<ScatterBonusIcon> icon = currentBonusIcons[i];
        if (revealTemplate)
            instantiate(revealTemplate, snowPiles[i]->transform());
        co_yield RuxoWaitForSeconds(REVEAL_STEP);
        // The index into the prizes is separate from the pile's position i, since the picked pile
        // is skipped. An index past the credits list shows 0.
        const int revealIndex = prizes.nextRevealIndex();
        Audio::play(REVEAL_OTHERS_SOUND);
        const std::string name = prizes.revealedNames.hasIndex(revealIndex) ? prizes.revealedNames[revealIndex] : "";
        if (icon->iconAnimator)
            icon->iconAnimator->play(animationNameDictionary.valueOr(name, name));
        writeCredits(icon, prizes.revealedCredits.hasIndex(revealIndex) ? prizes.revealedCredits[revealIndex] : 0);
        if (icon->winAmountTextStyler)
            icon->winAmountTextStyler->updateStyle(disabledStyle);
        // Greys the sprites under the reveal object only, inactive ones included; the amount gets
        // its grey from the disabled style above.
        if (const Ref<SceneObject> shown = icon->sceneObject()->find("Reveal_Object")) {
            for (const Ref<Sprite>& sprite : shown->componentsInChildren<Sprite>(Include::Inactive))
                sprite->setColor(Color::grey());
        }
        keepScale(icon->winAmountTextStyler ? icon->winAmountTextStyler->label : nullptr, commonScale);
        keepScale(icon->textShadow, commonScale);
        co_yield RuxoWaitForSeconds(REVEAL_STEP);
    }

    Audio::switchMusicKeyImmediate(Audio::soundMap("reelspin_base"));
    co_yield RuxoWaitForSeconds(END_WAIT);
    // The presenter needs the amount before it is told that the game is over.
    BonusGamePresenter::instance()->setPayoutTimesBet(prizes.wonCredits);
    BonusGamePresenter::instance()->gameEnded();
}

void Grandma01ScatterBonus::writeCredits(const Ref<ScatterBonusIcon>& icon, int64_t credits) const
{
    const std::string text = CreditsEconomy::convertCredits(credits);
    // The same amount goes to the main label, its shadow and the plain label, and those an icon
    // does not have are passed over.
    for (const Ref<Label>& label :
        {icon->winAmountTextStyler ? icon->winAmountTextStyler->label : nullptr, icon->textShadow, icon->textLabel}) {
        if (label)
            label->setText(text);
    }
}

} // namespace casino
