/*
 * Runs the pick that comes before the free spins and then hands over to the spins themselves.
 * initFreespins() deals one major to each button, reads the won one from the bonus game's name and
 * opens input after a delay. A tap, or the idle timer in update(), leads through knockerClicked()
 * to the pick, the reveals of the other buttons and transitionIntoStage2(). The outcome is fixed
 * before the tap, so the button chosen changes only what is shown. inPickMeStage keeps the base
 * class's update() waiting until the transition is over.
 */
#include "slots/games/variants/PickMajorFreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "bonus/picking/PickGameButton.h"
#include "core/collections/CommonDataStructures.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "slots/display/SpinPanel.h"

namespace casino {

namespace {

using enum PickMajorFreeSpins::Stage1Type;

// A major's place in this list is its index everywhere in this class. The enum's own values
// differ, so a cast will not do: M2 has the value 2 but the index 1, and M3 the value 1 but the
// index 2.
const List<PickMajorFreeSpins::Stage1Type> majors{M1, M2, M3, M4, M5};

} // namespace

REGISTER_COMPONENT(PickMajorFreeSpins, FreeSpinGame);

void PickMajorFreeSpins::describe(Description<PickMajorFreeSpins>& type)
{
    type.field("pickemStageObjects", &PickMajorFreeSpins::pickemStageObjects)
        .field("buttonSelections", &PickMajorFreeSpins::buttonSelections)
        .field("spinStageObjects", &PickMajorFreeSpins::spinStageObjects)
        .field("isReelGameVisibleDuringPick", &PickMajorFreeSpins::isReelGameVisibleDuringPick)
        .field("showWingsInForeground", &PickMajorFreeSpins::showWingsInForeground)
        .field("enableInputDelay", &PickMajorFreeSpins::enableInputDelay)
        .field("TIME_BETWEEN_REVEALS", &PickMajorFreeSpins::TIME_BETWEEN_REVEALS)
        .field("TIME_AFTER_REVEALS", &PickMajorFreeSpins::TIME_AFTER_REVEALS)
        .field("MIN_TIME_PICKME", &PickMajorFreeSpins::MIN_TIME_PICKME)
        .field("MAX_TIME_PICKME", &PickMajorFreeSpins::MAX_TIME_PICKME)
        .field("banner", &PickMajorFreeSpins::banner)
        .field("revealSprites", &PickMajorFreeSpins::revealSprites)
        .field("freeSpinText", &PickMajorFreeSpins::freeSpinText)
        .field("megaSymbolText", &PickMajorFreeSpins::megaSymbolText)
        .field("megaSymbolImage", &PickMajorFreeSpins::megaSymbolImage)
        .field("revealSpriteIndex", &PickMajorFreeSpins::revealSpriteIndex)
        .method("knockerClicked", &PickMajorFreeSpins::knockerClicked);
}

int PickMajorFreeSpins::convertStage1TypeToInt(Stage1Type type)
{
    return majors.indexOf(type);
}

PickMajorFreeSpins::Stage1Type PickMajorFreeSpins::stageTypeOfMajorIndex(int majorIndex)
{
    return majorIndex >= 0 && majorIndex < majors.count() ? majors[majorIndex] : NONE;
}

int PickMajorFreeSpins::majorIndexOfBonusName(const std::string& bonusName)
{
    for (int index = 0; index < 4; ++index) {
        // The tag may stand anywhere in the name and the lowest number wins. A name with "_M3"
        // gives 2, while one with "_m3" gives -1, because nothing here changes the case.
        if (containsText(bonusName, formatText("_M{0}", index + 1)))
            return index;
    }
    return -1;
}

std::string PickMajorFreeSpins::convertStage1TypeToString(Stage1Type type)
{
    if (type == NONE)
        return "NONE";
    const int index = convertStage1TypeToInt(type);
    return index < 0 ? "" : formatText("M{0}", index + 1);
}

void PickMajorFreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    // The majors are dealt before setupStage() runs, because that takes the won one out of the
    // list again. In the other order the won major could turn up a second time behind a button
    // that was not picked.
    randomizeStageTypeList();

    inputEnabled = false;
    pickemStageObjects->setActive(true);
    if (spinStageObjects)
        spinStageObjects->setActive(isReelGameVisibleDuringPick);

    // The callback points to a virtual method, so a machine's override of pickMeCallback() is the
    // one that runs.
    const CoroutineRepeater::CoroutineCallback pickMe{this, &PickMajorFreeSpins::pickMeCallback};
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME, pickMe);
    revealWait = makeShared<SkippableWait>();

    BonusGameManager::instance()->wings->forceShowNormalWings(showWingsInForeground);
    SpinPanel::instance()->showSideInfo(false);
    setupStage();
    StartCoroutine(enableInputWithDelay(enableInputDelay));
}

Routine PickMajorFreeSpins::enableInputWithDelay(float delay)
{
    co_yield RuxoWaitForSeconds(delay);
    inputEnabled = true;
    // The idle time counts from here, not from the start of the game, so the input delay does not
    // use up the player's time to choose.
    pickIdle.restart();
}

void PickMajorFreeSpins::randomizeStageTypeList()
{
    for (int index = 0; index < buttonSelections.count(); ++index) {
        // Five buttons get M1 to M5, and four get M1 to M4. A sixth button has no major left, so
        // it is logged and adds nothing to the list.
        if (index < majors.count()) {
            randomizedStageTypeList.push_back(majors[index]);
        } else {
            logError(formatText("Could not add button for M{0} in picking round of the freespin game. Check the size "
                                "of button selections",
                index + 1));
        }
    }
    CommonDataStructures::shuffleList(randomizedStageTypeList);
}

void PickMajorFreeSpins::setupStage()
{
    const std::string& gameName = BonusGameManager::instance()->bonusGameName;
    for (const Stage1Type major : majors) {
        // Only the game's name is put into capitals, as the tags already are: a name ending in
        // "_m3" matches "_M3" and makes M3 the won major. With five buttons, four majors then
        // remain for the four that are not picked.
        if (containsText(toUpper(gameName), "_" + convertStage1TypeToString(major))) {
            stageType = major;
            randomizedStageTypeList.remove(major);
            return;
        }
    }

    // Without a match the list keeps all its majors and stageType is NONE, which gives the text
    // "NONE" and a negative index.
    stageType = NONE;
    logError("There was an unexpected format for the name of the PickMajorFreeSpins game, don't know what symbol to "
             "reveal for "
        + gameName);
}

PickMajorFreeSpins::Stage1Type PickMajorFreeSpins::getNextRandomizedStageType()
{
    if (randomizedStageTypeList.empty())
        return NONE;
    // Each major is taken out as it is handed out, so no two buttons reveal the same one.
    const Stage1Type next = randomizedStageTypeList.back();
    randomizedStageTypeList.pop_back();
    return next;
}

void PickMajorFreeSpins::recordBannerStartingPositions()
{
    // slideBannerForever() uses these heights as the resting places away from the middle, so they
    // must be noted before it moves any of the parts.
    const auto positionOf = [](const Ref<SceneObject>& part) { return part ? part->transform()->position() : Vec3{}; };
    freeSpinTextStartingPos = positionOf(freeSpinText);
    megaSymbolTextStartingPos = positionOf(megaSymbolText);
    megaSymbolImageStartingPos = positionOf(megaSymbolImage);
}

void PickMajorFreeSpins::skipPick()
{
    inputEnabled = false;
    StartCoroutine(transitionIntoStage2());
}

void PickMajorFreeSpins::openPickOrSkip(const std::string& voiceOver, const std::string& music)
{
    if (revealSpriteIndex < 0) {
        skipPick();
        return;
    }
    Audio::play(voiceOver);
    Audio::switchMusicKeyImmediate(music, 0);
    setupAnimationComponents();
}

Ref<SceneObject> PickMajorFreeSpins::randomRemainingButton() const
{
    if (buttonSelections.empty())
        return nullptr;
    return buttonSelections[Random::range(0, buttonSelections.count())];
}

// The strings are taken by value because the routine can outlive the caller's own, and a coroutine
// keeps its copies until it ends.
Routine PickMajorFreeSpins::nudgeRandomButton(std::string sound, std::string state, float seconds)
{
    const Ref<SceneObject> button = randomRemainingButton();
    if (!button)
        co_return;
    Audio::play(sound);
    playOnPickButton(button, state);
    co_yield RuxoWaitForSeconds(seconds);
}

void PickMajorFreeSpins::playOnPickButton(const Ref<SceneObject>& button, const std::string& state)
{
    if (!button)
        return;
    if (const Ref<PickGameButton> pick = button->componentInChildren<PickGameButton>(); pick && pick->animator)
        pick->animator->play(state);
}

void PickMajorFreeSpins::showOnlyWonMajor(const List<Ref<SceneObject>>& pictures) const
{
    for (int index = 0; index < pictures.count(); ++index) {
        // Without a won major the index is negative and matches no picture, so all of them are
        // hidden.
        if (pictures[index])
            pictures[index]->setActive(index == stageTypeAsInt());
    }
}

void PickMajorFreeSpins::update()
{
    if (!didInit)
        return;
    // During the pick the base update does not run at all. While input is off, neither do the
    // pick-me timer and the automatic pick, so a pick in progress is not disturbed.
    if (!inPickMeStage) {
        FreeSpinGame::update();
    } else if (inputEnabled) {
        pickMeController->update();
        // The pick only shows the major that the server chose, so under autospins one is made for the player.
        if (const Ref<SceneObject> button = pickIdle.hasPassed() ? randomRemainingButton() : nullptr)
            knockerClicked(button);
    }
}

Routine PickMajorFreeSpins::pickMeCallback()
{
    co_yield nullptr;
}

void PickMajorFreeSpins::knockerClicked(Ref<SceneObject> clicked)
{
    if (!inputEnabled)
        return;
    // Input closes before the routine starts, so a second tap, or the automatic pick in the next
    // update, is turned away while the first plays out.
    inputEnabled = false;
    StartCoroutine(knockerClickedCoroutine(clicked));
}

Routine PickMajorFreeSpins::knockerClickedCoroutine(Ref<SceneObject> button)
{
    co_yield StartCoroutine(showPick(button));
    // The picked button leaves the list before the reveals, which go through whatever the list
    // still holds.
    buttonSelections.remove(button);
    co_yield StartCoroutine(showReveals());
    co_yield RuxoWaitForSeconds(TIME_AFTER_REVEALS);
    co_yield StartCoroutine(transitionIntoStage2());
}

Routine PickMajorFreeSpins::showPick(Ref<SceneObject> button)
{
    button->setActive(false);
    co_yield nullptr;
}

Routine PickMajorFreeSpins::showReveals()
{
    // The reveals are started without waiting for them to end, so long ones overlap. Only the
    // pause between them is awaited, and it can be skipped. With four buttons and 0.5 seconds they
    // start at about 0, 0.5, 1 and 1.5 seconds, and the routine ends at about 2.
    for (int index = 0; index < buttonSelections.count(); ++index) {
        StartCoroutine(showReveal(buttonSelections[index]));
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
}

Routine PickMajorFreeSpins::showReveal(Ref<SceneObject> button)
{
    button->setActive(false);
    co_yield nullptr;
}

void PickMajorFreeSpins::revealUnpickedKnocker(const Ref<SceneObject>& button)
{
    button->setActive(false);
}

Routine PickMajorFreeSpins::transitionIntoStage2()
{
    pickemStageObjects->setActive(false);
    BonusGameManager::instance()->wings->hide();

    SpinPanel::instance()->showPanel(SpinPanel::Type::FREE_SPINS);
    if (showSideInfo)
        SpinPanel::instance()->showSideInfo(true);
    if (spinStageObjects)
        spinStageObjects->setActive(true);

    // The banner is not awaited: an override may run slideBannerForever(), which does not return
    // once it has its parts, and the transition would then never finish.
    StartCoroutine(moveFreeSpinText());
    co_yield StartCoroutine(executeGameStartModules());
    co_yield nullptr;
    // This comes last because it lets update() through to the base class, which must not run the
    // spins before the start modules have finished.
    inPickMeStage = false;
}

Routine PickMajorFreeSpins::moveFreeSpinText()
{
    co_yield nullptr;
}

Routine PickMajorFreeSpins::slideBannerForever(float showSeconds, float moveSeconds, Ref<SceneObject> follower)
{
    // All three parts are needed, and without one of them the banner simply stays still.
    if (!freeSpinText || !megaSymbolImage || !megaSymbolText)
        co_return;
    const auto centreOf = [](const Ref<SceneObject>& part) {
        Vec3 centre = part->transform()->position();
        centre.y = 0;
        return centre;
    };
    // The middle is y = 0, with each part's own x and z kept. The major starts there, while the
    // title stays where it stands until the first slide.
    const Vec3 freeSpinTextCentre = centreOf(freeSpinText);
    const Vec3 megaSymbolTextCentre = centreOf(megaSymbolText);
    const Vec3 megaSymbolImageCentre = centreOf(megaSymbolImage);
    megaSymbolText->transform()->setPosition(megaSymbolTextCentre);
    megaSymbolImage->transform()->setPosition(megaSymbolImageCentre);
    if (follower)
        follower->transform()->setPosition(megaSymbolImageCentre);

    // The title and the major trade places: whichever comes into the middle eases in, the other eases out.
    const auto slide = [&](float titleY, Ease titleEase, float majorTextY, float majorImageY, Ease majorEase) {
        Tween::moveTo(freeSpinText, Axes::y(titleY), {.time = moveSeconds, .ease = titleEase});
        Tween::moveTo(megaSymbolText, Axes::y(majorTextY), {.time = moveSeconds, .ease = majorEase});
        Tween::moveTo(megaSymbolImage, Axes::y(majorImageY), {.time = moveSeconds, .ease = majorEase});
        if (follower)
            Tween::moveTo(follower, Axes::y(majorImageY), {.time = moveSeconds, .ease = majorEase});
    };
    // Each round shows the major, slides, shows the title and slides back. With 2 seconds to show
    // and 1 to move, a round takes about 6. The wait for moveSeconds lets one slide end before the
    // next begins on the same parts.
    while (true) {
        co_yield RuxoWaitForSeconds(showSeconds);
        slide(freeSpinTextCentre.y, Ease::InQuad, megaSymbolTextStartingPos.y, megaSymbolImageStartingPos.y,
            Ease::OutQuad);
        co_yield RuxoWaitForSeconds(moveSeconds);
        co_yield RuxoWaitForSeconds(showSeconds);
        slide(freeSpinTextStartingPos.y, Ease::OutQuad, megaSymbolTextCentre.y, megaSymbolImageCentre.y, Ease::InQuad);
        co_yield RuxoWaitForSeconds(moveSeconds);
    }
}

} // namespace casino
