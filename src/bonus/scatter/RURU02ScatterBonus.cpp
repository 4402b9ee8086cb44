/*
 * Presents the scatter prizes as a row of cards that grow into view one after another, and turns
 * them over once the player picks one. Input and the idle light flashes stay off until the last
 * card has arrived, and a click ends the flashes before the results begin. The picked card is
 * shrunk, given its prize while out of sight and grown again; the others follow at a pace the
 * player can skip. As the prize is fixed beforehand, the click settles only which card shows it,
 * and the payout is that same amount.
 */
#include "bonus/scatter/RURU02ScatterBonus.h"

#include "bonus/BonusGamePresenter.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/ClickMessage.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"

namespace casino {

REGISTER_COMPONENT(RURU02ScatterBonus, ChallengeGame);

namespace {

constexpr float INTRO_DELAY = 0.5f;
constexpr float HORN_WAIT = 1.25f;
// Follows the horn's own wait, so the first card starts to grow 1.25 + 0.687 = 1.937 seconds after
// set-up.
constexpr float DRIVE_IN_WAIT = 0.687f;
constexpr float VOICE_DELAY = 0.7f;
constexpr float AFTER_VOICE_WAIT = 0.5f;
constexpr float END_WAIT = 1;
// The prize name as it appears in the data, without a space; the title writes it with one.
constexpr const char* BIG_PRIZE = "Mr.Big";

// Switches the light's whole scene object on or off, and does nothing for a card without a light.
void setLit(const Ref<Sprite>& light, bool isLit)
{
    if (light)
        light->sceneObject()->setActive(isLit);
}

// Gives null both when the path is not found and when the object there has no label.
Ref<Label> labelAt(const Ref<SceneObject>& card, const std::string& path)
{
    const Ref<SceneObject> found = card->find(path);
    return found ? found->component<Label>() : nullptr;
}

} // namespace

// Collects a card's parts by their paths in the template. A part that is missing stays null, and
// the code that uses the parts tests for that, so the paths here must match the template's object
// names.
RURU02ScatterBonus::ScatterBonusIcon RURU02ScatterBonus::ScatterBonusIcon::of(const Ref<SceneObject>& card)
{
    ScatterBonusIcon icon;
    if (const Ref<SceneObject> sprite = card->find("Icon/IconSprite"))
        icon.iconSprite = sprite->component<Sprite>();
    if (const Ref<SceneObject> light = card->find("Icon/LightSprite"))
        icon.lightSprite = light->component<Sprite>();
    icon.textHolder = card->find("Number");
    icon.text = labelAt(card, "Number/NumberTxt");
    icon.textShadow = labelAt(card, "Number/NumberTxtShadow");
    if (const Ref<SceneObject> text = card->find("Number/NumberTxt"))
        icon.winAmountTextStyler = text->component<UILabelStyler>();
    icon.sparkleLoop = card->find("ruru02_ScatterBonus_mrBig_cardLoop_template");
    return icon;
}

void RURU02ScatterBonus::describe(Description<RURU02ScatterBonus>& type)
{
    type.method("onIconClicked", &RURU02ScatterBonus::onIconClicked)
        .field("title", &RURU02ScatterBonus::title)
        .field("threeLimoPanel", &RURU02ScatterBonus::threeLimoPanel)
        .field("fourLimoPanel", &RURU02ScatterBonus::fourLimoPanel)
        .field("fiveLimoPanel", &RURU02ScatterBonus::fiveLimoPanel)
        .field("pickIcon", &RURU02ScatterBonus::pickIcon)
        .field("revealTemplate", &RURU02ScatterBonus::revealTemplate)
        .field("disabledStyle", &RURU02ScatterBonus::disabledStyle);
}

const List<Ref<SceneObject>>& RURU02ScatterBonus::panelFor(int scatterCount) const
{
    return ScatterPrizes::panelFor(scatterCount, threeLimoPanel, fourLimoPanel, fiveLimoPanel);
}

// Leaves input switched off on return. It is scaleUpLimos, started last, that turns it on again
// once the cards are in place.
void RURU02ScatterBonus::init()
{
    Audio::switchMusicKey(BG_MUSIC);
    WidgetExt::disableAllMouseInput();
    prizes = ScatterPrizes::take();
    spriteNameDictionary = {{"Mr.Big", "MrBigIcon"}, {"Samantha", "SamanthaIcon"}, {"Carrie", "CarrieIcon"},
        {"Charlotte", "CharlotteIcon"}, {"Miranda", "MirandaIcon"}};

    for (const Ref<SceneObject>& anchor : panelFor(prizes.extraInfo)) {
        const Ref<SceneObject> card = instantiate(pickIcon, anchor->transform());
        card->transform()->setLocalPosition(Vec3::zero());
        // The cards drive in once the horn has sounded.
        card->transform()->setLocalScale(Vec3::zero());
        // Directs the card's clicks to this object, which registers onIconClicked by name in
        // describe.
        for (const Ref<ClickMessage>& message : card->componentsInChildren<ClickMessage>(Include::Inactive))
            message->target = sceneObject();
        // Added in step with limos, so index i means the same card in both lists.
        currentBonusIcons.push_back(ScatterBonusIcon::of(card));
        limos.push_back(card);
    }
    currentWonFace = prizes.currentWonSymbolName;
    // Stores the names by reveal order, not by card: showResults later reads them with the reveal
    // index, so a card need not show the name stored on it. The shorter of the two lists sets the
    // limit.
    for (int i = 0; i < prizes.revealedNames.count() && i < currentBonusIcons.count(); ++i)
        currentBonusIcons[i].iconName = prizes.revealedNames[i];
    // Measures one scale for all amounts on the first card's label, so that the numbers match in
    // size from card to card.
    if (!currentBonusIcons.empty())
        minTextScaleX = prizes.commonTextScale(currentBonusIcons.front().text, minTextScaleX);

    Audio::playWithDelay(INTRO_SOUND, INTRO_DELAY);
    _didInit = true;
    pickMeController.emplace(
        MIN_TIME_PICKME, MAX_TIME_PICKME, Delegate<Routine()>(this, &RURU02ScatterBonus::pickMeCallback));
    StartCoroutine(scaleUpLimos());
}

Routine RURU02ScatterBonus::scaleUpLimos()
{
    co_yield RuxoWaitForSeconds(HORN_WAIT);
    Audio::play(LIMO_HORN_SOUND);
    co_yield RuxoWaitForSeconds(DRIVE_IN_WAIT);
    for (int i = 0; i < limos.count(); ++i) {
        // The tween is only started here; the wait of equal length below makes the next card begin
        // when this one is done.
        Tween::scaleTo(limos[i], Vec3::one(), {.time = SCALE_TIME, .ease = Ease::InBounce});
        Audio::play(REVEAL_LIMO_SOUND);
        co_yield RuxoWaitForSeconds(SCALE_TIME);
    }
    // Only now are all cards at full size, so clicks and pick-me flashes cannot reach one that is
    // still growing.
    WidgetExt::enableAllMouseInput();
    shouldAnimate = true;
}

void RURU02ScatterBonus::update()
{
    ChallengeGame::update();
    // The flag is false both before the cards have arrived and after a click, so no new flash
    // starts in either phase.
    if (shouldAnimate && _didInit && pickMeController)
        pickMeController->update();
}

Routine RURU02ScatterBonus::pickMeCallback()
{
    if (currentBonusIcons.empty())
        co_return;
    const Ref<Sprite> light = currentBonusIcons[Random::range(0, currentBonusIcons.count())].lightSprite;
    Audio::play(LIMO_PICKME_SOUND);
    // Gives two flashes: on, off and on, each held for the same time, and then off for good below.
    for (const bool isLit : {true, false, true}) {
        setLit(light, isLit);
        co_yield RuxoWaitForSeconds(TIME_PICKME_FLASH_LIGHT);
    }
    setLit(light, false);
}

void RURU02ScatterBonus::onIconClicked(Ref<SceneObject> limo)
{
    // Cleared first so that the pick-me timer stops before the reveal takes over the lights.
    shouldAnimate = false;
    StartCoroutine(showResults(limo));
}

Routine RURU02ScatterBonus::showResults(Ref<SceneObject> limo)
{
    ScatterPrizes::markSummarySeen();
    // Done before the first wait, so that a second click cannot start the results again.
    for (const Ref<SceneObject>& card : limos) {
        if (const Ref<TouchArea> area = card->component<TouchArea>())
            area->setEnabled(false);
    }
    Audio::play(THROW_SPARKLY_CURTAIN_SOUND);
    // The effect is placed inside the clicked object and centred on it.
    if (revealTemplate)
        instantiate(revealTemplate, limo->transform())->transform()->setLocalPosition(Vec3::zero());

    int picked = -1;
    for (int i = 0; i < limos.count(); ++i) {
        // Accepts a click on the card or on something inside it. With no match picked stays -1,
        // the block below is skipped and all cards are revealed as unpicked.
        if (limos[i] == limo || limo->transform()->isWithin(limos[i]->transform()))
            picked = i;
    }
    if (picked >= 0) {
        const ScatterBonusIcon& icon = currentBonusIcons[picked];
        // The card's parent is scaled rather than the card, so picture, number and effect shrink
        // and grow as one.
        const Ref<SceneObject> anchor = limos[picked]->transform()->parent()->sceneObject();
        setLit(icon.lightSprite, true);
        co_yield RuxoWaitForSeconds(TIME_PICKME_FLASH_LIGHT);
        co_yield RuxoTweenYieldInstruction(
            Tween::scaleTo(anchor, Vec3::zero(), {.time = SCALE_TIME, .ease = Ease::InSine}));

        setLit(icon.lightSprite, false);
        // From here until the tween back to full size the anchor has no size, so the picture and
        // amount change unseen.
        if (icon.textHolder)
            icon.textHolder->setActive(true);
        logInfo("currentWonFace: " + currentWonFace);
        showPrizeSprite(icon, currentWonFace);
        co_yield StartCoroutine(showAmount(picked, prizes.wonCredits));

        // The big prize has its own sound, sparkle loop and title text; other names go into the
        // title as they stand in the data.
        if (currentWonFace == BIG_PRIZE) {
            Audio::playWithDelay(LIMO_REVEAL_BIG_SOUND, VOICE_DELAY);
            if (icon.sparkleLoop)
                icon.sparkleLoop->setActive(true);
            if (title)
                title->setText(std::string(Localize::text("you_found")) + " Mr. Big");
        } else {
            Audio::playWithDelay(LIMO_REVEAL_NORMAL_SOUND, VOICE_DELAY);
            if (title)
                title->setText(std::string(Localize::text("you_found")) + " " + currentWonFace);
        }
        co_yield RuxoTweenYieldInstruction(Tween::scaleTo(anchor, Vec3::one(), {.time = SCALE_TIME}));
    }

    // Built on the first run and shared afterwards. A won name that is not listed plays no voice,
    // and the sequence goes on.
    static const OrderedMap<std::string, std::string> voices = {{BIG_PRIZE, LIMO_REVEAL_BIG_PLAYLIST},
        {"Charlotte", CHARLOTTE_REVEAL_SOUND}, {"Carrie", CARRIE_REVEAL_SOUND}, {"Samantha", SAMANTHA_REVEAL_SOUND},
        {"Miranda", MIRANDA_REVEAL_SOUND}};
    if (const std::string* voice = voices.find(currentWonFace))
        Audio::playWithDelay(*voice, VOICE_DELAY);
    co_yield RuxoWaitForSeconds(AFTER_VOICE_WAIT);

    // Clears the state of the shared wait, so the reveals below start at their normal pace.
    revealWait->reset();
    for (int i = 0; i < currentBonusIcons.count(); ++i) {
        if (i == picked)
            continue;
        const ScatterBonusIcon& icon = currentBonusIcons[i];
        // A card without a picture is passed over before the reveal index is requested, so it does
        // not use up a prize.
        if (!icon.iconSprite)
            continue;
        // The icon's own parent is scaled here, not the anchor, so the number beside it keeps its
        // size.
        const Ref<SceneObject> holder = icon.iconSprite->transform()->parent()->sceneObject();
        if (revealTemplate)
            instantiate(revealTemplate, icon.iconSprite->transform())->transform()->setLocalPosition(Vec3::zero());
        setLit(icon.lightSprite, true);
        Tween::scaleTo(holder, Vec3::zero(), {.time = SCALE_TIME});
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));

        setLit(icon.lightSprite, false);
        const int revealIndex = prizes.nextRevealIndex();
        // When the player skips ahead, the reveals follow each other quickly and their sounds are
        // left out.
        if (!revealWait->isSkipping)
            Audio::play(REVEAL_OTHERS_SOUND);
        if (icon.textHolder)
            icon.textHolder->setActive(true);
        // Looked up by reveal index, not by i. If the index is 0 while card 1 is being turned,
        // card 1 shows the name stored on icon 0.
        const std::string name =
            revealIndex < currentBonusIcons.count() ? currentBonusIcons[revealIndex].iconName : std::string();
        showPrizeSprite(icon, name);
        icon.iconSprite->setColor(Color::grey());
        if (icon.winAmountTextStyler)
            icon.winAmountTextStyler->updateStyle(disabledStyle);
        // An index past the credits list shows 0. The amount is waited for, so it has its final
        // size before the icon grows back.
        co_yield StartCoroutine(
            showAmount(i, prizes.revealedCredits.hasIndex(revealIndex) ? prizes.revealedCredits[revealIndex] : 0));
        Tween::scaleTo(holder, Vec3::one(), {.time = SCALE_TIME});
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }

    // The base game brings its own music back.
    co_yield RuxoWaitForSeconds(END_WAIT);
    // Set before the game is ended, so the presenter already has the amount.
    BonusGamePresenter::instance()->setPayoutTimesBet(prizes.wonCredits);
    BonusGamePresenter::instance()->gameEnded();
}

// Takes the card's index rather than a reference, because the coroutine pauses for a frame and
// reads the icon from the list again afterwards.
Routine RURU02ScatterBonus::showAmount(int card, int64_t credits)
{
    const std::string amount = CreditsEconomy::convertCredits(credits);
    const ScatterBonusIcon& icon = currentBonusIcons[card];
    for (const Ref<Label>& label : {icon.text, icon.textShadow}) {
        if (label) {
            label->setText(amount);
            // Fitting is switched off so that the label does not undo the common scale set below.
            label->shrinkToFit = false;
        }
    }
    // The labels have taken the new text by the next frame, and then take the size that all amounts share.
    co_yield nextFrame;
    const ScatterBonusIcon& shown = currentBonusIcons[card];
    for (const Ref<Label>& label : {shown.text, shown.textShadow}) {
        if (label)
            label->transform()->setLocalScale({minTextScaleX, minTextScaleX, 1});
    }
}

// An unknown prize is logged and the card keeps the picture it had; a card without a picture is
// ignored.
void RURU02ScatterBonus::showPrizeSprite(const ScatterBonusIcon& icon, const std::string& prizeName) const
{
    if (!icon.iconSprite)
        return;
    const std::string* sprite = spriteNameDictionary.find(prizeName);
    if (!sprite) {
        logError("The limo bonus has no picture for " + prizeName);
        return;
    }
    icon.iconSprite->setSpriteName(*sprite);
    // Called after the sprite name is set, so that the size is taken from the new picture and not
    // from the old one.
    icon.iconSprite->makePixelPerfect();
}

} // namespace casino
