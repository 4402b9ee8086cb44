/*
 * Runs the beard pick from setup to payout. init takes the prizes, shows one of the three panels
 * and stores the names of the unwon prizes on its heads. A click starts showResults, which turns
 * touch off, reveals the won prize on the picked head, then walks the other heads in order,
 * drawing a prize index from the shared ScatterPrizes for each. The payout goes to the presenter
 * last, after the final wait.
 */
#include "bonus/scatter/ScatterBonus.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/WheelPick.h"
#include "media/audio/Audio.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/input/TouchArea.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(ScatterBonus, ChallengeGame);

namespace {

constexpr float INTRO_VOICE_DELAY = 1;
constexpr float AFTER_PICK_WAIT = 0.75f;
constexpr float END_WAIT = 1;

// The holder is the portrait's parent, and it is what the reveals scale. A head without a portrait
// has none, so callers must check for null.
Ref<SceneObject> holderOf(const ScatterBonusHead& head)
{
    return head.beardSprite ? head.beardSprite->transform()->parent()->sceneObject() : nullptr;
}

// Null when the head has no styler or the styler has no label; init and showCredits then leave the
// head's credits alone.
Ref<SceneObject> creditsOf(const ScatterBonusHead& head)
{
    return head.winAmountTextStyler && head.winAmountTextStyler->label ? head.winAmountTextStyler->label->sceneObject()
                                                                       : nullptr;
}

Routine scaleHolder(Ref<SceneObject> holder, Vec3 scale, Ease ease)
{
    co_yield RuxoTweenYieldInstruction(Tween::scaleTo(holder, scale, {.time = ScatterBonus::SCALE_TIME, .ease = ease}));
}

} // namespace

void ScatterBonusHead::describe(Description<ScatterBonusHead>& type)
{
    type.field("winAmountTextStyler", &ScatterBonusHead::winAmountTextStyler)
        .field("beardSprite", &ScatterBonusHead::beardSprite)
        .field("faceName", &ScatterBonusHead::faceName);
}

void ScatterBonusPanel::describe(Description<ScatterBonusPanel>& type)
{
    type.field("sceneObject", &ScatterBonusPanel::sceneObject).field("bonusHeads", &ScatterBonusPanel::bonusHeads);
}

void ScatterBonus::describe(Description<ScatterBonus>& type)
{
    type.method("beardClicked", &ScatterBonus::beardClicked)
        .field("title", &ScatterBonus::title)
        .field("threeFacePanel", &ScatterBonus::threeFacePanel)
        .field("fourFacePanel", &ScatterBonus::fourFacePanel)
        .field("fiveFacePanel", &ScatterBonus::fiveFacePanel)
        .field("disabledStyle", &ScatterBonus::disabledStyle);
}

const ScatterBonusPanel& ScatterBonus::panel(int faces) const
{
    return ScatterPrizes::panelFor(faces, threeFacePanel, fourFacePanel, fiveFacePanel);
}

const ScatterBonusPanel& ScatterBonus::panelNamed(const std::string& bonusName, int scatterCount) const
{
    // The counts are tried in rising order without stopping at a match, so the largest digit wins
    // wherever it stands in the name: one holding a 5 followed by a 3 gives the panel of five.
    const ScatterBonusPanel* chosen = nullptr;
    for (const int faces : {3, 4, 5}) {
        if (containsText(bonusName, std::to_string(faces)))
            chosen = &panel(faces);
    }
    if (chosen)
        return *chosen;
    // Without a count in its name the bonus could show no heads, and never end.
    logError("The beard bonus " + bonusName + " names no number of faces");
    return panel(scatterCount);
}

void ScatterBonus::init()
{
    prizes = ScatterPrizes::take();
    spriteNameDictionary = {
        {"Dobrik", "Dobrik_icon_m"}, {"Kelvo", "Kelvo_icon_m"}, {"Tovo", "Tovo_icon_m"}, {"Orvan", "Orvan_icon_m"}};

    // The panel has to be chosen first, since this fills currentBonusHeads, which the loop over
    // the names below writes to.
    choosePanel(panelNamed(BonusGameManager::instance()->summaryScreenGameName, prizes.extraInfo));
    // Credits are hidden on the heads of all three panels, and showCredits switches them on again
    // one head at a time as the prizes appear.
    for (const ScatterBonusPanel* each : {&threeFacePanel, &fourFacePanel, &fiveFacePanel}) {
        for (const ScatterBonusHead& head : each->bonusHeads) {
            if (const Ref<SceneObject> credits = creditsOf(head))
                credits->setActive(false);
        }
    }

    currentWonFace = prizes.currentWonSymbolName;
    logInfo("Credits you are going to win is: " + std::to_string(prizes.wonCredits));
    // The name stored on head i is that of prize i, not what head i will show: showResults looks
    // it up by reveal index. The won slot is passed over because its name is empty and
    // nextRevealIndex never hands it out.
    for (int i = 0; i < prizes.revealedNames.count() && i < currentBonusHeads.count(); ++i) {
        if (prizes.wheelPick && i == prizes.wheelPick->winIndex)
            continue;
        currentBonusHeads[i].faceName = prizes.revealedNames[i];
        logInfo("Next revealed credit is: " + std::to_string(prizes.revealedCredits[i]));
    }

    Audio::playWithDelay("KVWhoHasTheLongestBeard", INTRO_VOICE_DELAY);
    Audio::switchMusicKey("PickABeardBg");
    Audio::stopMusic(0);
    _didInit = true;
}

// The chosen panel is recognised by its address, so it must be one of the three member panels.
// Passing a copy would hide every panel.
void ScatterBonus::choosePanel(const ScatterBonusPanel& chosen)
{
    for (const ScatterBonusPanel* each : {&threeFacePanel, &fourFacePanel, &fiveFacePanel}) {
        if (each->sceneObject)
            each->sceneObject->setActive(each == &chosen);
    }
    currentBonusHeads = chosen.bonusHeads;
}

// The argument must be the scene object of the portrait itself, because showResults compares it
// with each head's portrait and scales its parent.
void ScatterBonus::beardClicked(Ref<SceneObject> beard)
{
    StartCoroutine(showResults(beard));
}

Routine ScatterBonus::showResults(Ref<SceneObject> beard)
{
    ScatterPrizes::markSummarySeen();
    // Touch goes off before the first co_yield, so that a further tap on these areas does not
    // start a second showResults, which would use up reveal indexes from the same prizes.
    for (const ScatterBonusHead& head : currentBonusHeads) {
        if (!head.beardSprite)
            continue;
        if (const Ref<TouchArea> area = head.beardSprite->sceneObject()->componentInParents<TouchArea>())
            area->setEnabled(false);
    }
    Audio::play("PickABeardFlourish");
    const Ref<SceneObject> pickedHolder = beard->transform()->parent()->sceneObject();
    // The holder shrinks to nothing before its contents change and grows back afterwards, so the
    // swap of portrait and credits happens out of sight.
    co_yield StartCoroutine(scaleHolder(pickedHolder, Vec3::zero(), Ease::InSine));

    Audio::play("BeardExplosion");
    // Stays -1 when no head's portrait matches the object clicked. No head then shows the won
    // prize, and the loop below treats each of them as unpicked.
    int picked = -1;
    for (int i = 0; i < currentBonusHeads.count(); ++i) {
        if (currentBonusHeads[i].beardSprite && currentBonusHeads[i].beardSprite->sceneObject() == beard)
            picked = i;
    }
    if (picked >= 0) {
        showCredits(currentBonusHeads[picked], prizes.wonCredits);
        showPortrait(currentBonusHeads[picked], currentWonFace);
    }
    if (title)
        title->setText(currentWonFace);
    co_yield StartCoroutine(scaleHolder(pickedHolder, Vec3::one(), Ease::OutSine));
    co_yield RuxoWaitForSeconds(AFTER_PICK_WAIT);

    if (currentWonFace == "Dobrik")
        Audio::play("DKYouThinkIMeasureMyBeardInReeds");
    else if (currentWonFace == "Tovo")
        Audio::play("TovoMyBeardIsLongerThanAllYallsBeard");
    else if (currentWonFace == "Orvan" || currentWonFace == "Kelvo")
        Audio::play("OVIllWinTheContestBeforeItsOver");

    // Clears any earlier skip before the reveals begin. While isSkipping is set, a head takes its
    // prize without tweens.
    revealWait->reset();
    for (int i = 0; i < currentBonusHeads.count(); ++i) {
        if (i == picked)
            continue;
        const ScatterBonusHead& head = currentBonusHeads[i];
        const Ref<SceneObject> holder = holderOf(head);
        if (!holder)
            continue;
        if (!revealWait->isSkipping) {
            Tween::scaleTo(holder, Vec3::zero(), {.time = SCALE_TIME});
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
            // A skip can end the wait before the tween has run its 0.25 seconds. A tween left
            // running would go on changing the scale that the next steps set.
            Tween::stop(holder);
        }
        // The index is drawn after the check for a holder, so a head without a portrait uses up no
        // prize. With three heads, prize 1 won and head 2 picked, head 0 shows prize 0 and head 1
        // shows prize 2.
        const int revealIndex = prizes.nextRevealIndex();
        // An index beyond the prizes gives 0 credits, and one beyond the heads gives an empty
        // name, for which showPortrait logs an error and keeps the old portrait.
        showCredits(head, prizes.revealedCredits.hasIndex(revealIndex) ? prizes.revealedCredits[revealIndex] : 0);
        showPortrait(
            head, revealIndex < currentBonusHeads.count() ? currentBonusHeads[revealIndex].faceName : std::string());
        head.beardSprite->setColor(Color::grey());
        if (head.winAmountTextStyler)
            head.winAmountTextStyler->updateStyle(disabledStyle);
        if (!revealWait->isSkipping) {
            Tween::scaleTo(holder, Vec3::one(), {.time = SCALE_TIME});
            co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
            Tween::stop(holder);
        }
        // Sets the full size outright, since a tween stopped by a skip may have left the holder at
        // zero or part way.
        holder->transform()->setLocalScale(Vec3::one());
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }

    co_yield RuxoWaitForSeconds(END_WAIT);
    Audio::play("BBEndBonus");
    // The payout is set before the game is declared ended. The amount already includes the
    // multiplier applied in ScatterPrizes::of.
    BonusGamePresenter::instance()->setPayoutTimesBet(prizes.wonCredits);
    BonusGamePresenter::instance()->gameEnded();
}

void ScatterBonus::showCredits(const ScatterBonusHead& head, int64_t credits) const
{
    const Ref<SceneObject> credit = creditsOf(head);
    if (!credit)
        return;
    credit->setActive(true);
    head.winAmountTextStyler->label->setText(CreditsEconomy::convertCredits(credits));
}

// A face missing from the dictionary is logged and the portrait stays as it was, so a new
// contestant also needs an entry in init.
void ScatterBonus::showPortrait(const ScatterBonusHead& head, const std::string& face) const
{
    const std::string* sprite = spriteNameDictionary.find(face);
    if (!head.beardSprite || !sprite) {
        logError("The beard bonus has no portrait of " + face);
        return;
    }
    head.beardSprite->setSpriteName(*sprite);
    // Resizes the widget to the new sprite, whose dimensions may differ from those of the one it
    // replaces.
    head.beardSprite->makePixelPerfect();
}

} // namespace casino
