/*
 * Runs the egg pick that opens the free spins, then burns the wilds on each stop. The bonus name
 * settles the won major beforehand, so the chosen egg decides only where that major appears. The
 * pick works on parallel lists, indexed by egg place or by major, and entries must leave them
 * together or later reveals mix up. Each stop stores the wins, splits wilds that stick out on
 * their lines, reads the lines again and passes the symbols to the base game's fire rules. The
 * normal end of the spin follows directly, or after the fire's fixed wait.
 */
#include "games/ee03/ee03FreeSpins.h"

#include "bonus/BonusGameManager.h"
#include "games/ee03/ee03.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/Payline.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "ui/effects/colors/OscillateSpriteColor.h"

namespace casino {

REGISTER_COMPONENT(ee03FreeSpins, PickMajorFreeSpins);

namespace {

const Color greyedOut{0.5f, 0.5f, 0.5f, 1};
constexpr float musicFadeOut = 2.0f;
constexpr float brightEggSpeed = 0.5f;
constexpr float explosionSeconds = 0.4f;
constexpr float pickedRevealSeconds = 0.6f;
constexpr float secondsBetweenOthers = 1.0f;
constexpr float summaryVoDelay = 0.6f;
// Frames that a split is given before the winning lines are read again.
constexpr int settleFrames = 3;

struct MajorLook {
    const char* suffix;
    const char* sprite;
    const char* banner;
};

// A row's position is the major's index everywhere else. It selects from spriteNames,
// animationNames and revealStars alike, so the stars set in the template must follow the same
// order, M1 to M4.
const MajorLook majorLooks[] = {
    {"_M1", "EE03_M1_Fire", "ee03_DragonsBounty_FreeSpins_BannerM1Animation"},
    {"_M2", "EE03_M2_Ice", "ee03_DragonsBounty_FreeSpins_BannerM2Animation"},
    {"_M3", "EE03_M3_Guy", "ee03_DragonsBounty_FreeSpins_BannerM3Animation"},
    {"_M4", "EE03_M4_Girl", "ee03_DragonsBounty_FreeSpins_BannerM4Animation"},
};

// Removes and returns the item, or returns an empty value and leaves the list alone when the index
// is out of range. Callers test the result instead of the index.
template <typename T>
T takeAt(List<T>& list, int index)
{
    if (!list.hasIndex(index))
        return {};
    T item = list[index];
    list.removeAt(index);
    return item;
}

template <typename T>
void dropAt(List<T>& list, int index)
{
    if (list.hasIndex(index))
        list.removeAt(index);
}

} // namespace

void ee03FreeSpins::describe(Description<ee03FreeSpins>& type)
{
    type.field("rotationAmount", &ee03FreeSpins::rotationAmount)
        .field("rotationTime", &ee03FreeSpins::rotationTime)
        .field("revealMegaText", &ee03FreeSpins::revealMegaText)
        .field("revealStars", &ee03FreeSpins::revealStars)
        .field("brightEggs", &ee03FreeSpins::brightEggs)
        .field("revealHolders", &ee03FreeSpins::revealHolders)
        .field("pickWeaponText", &ee03FreeSpins::pickWeaponText)
        .field("explosion", &ee03FreeSpins::explosion);
}

void ee03FreeSpins::setupStage()
{
    Audio::switchMusicKeyImmediate(EGG_BG, musicFadeOut);
    for (const MajorLook& look : majorLooks) {
        spriteNames.push_back(look.sprite);
        animationNames.push_back(look.banner);
    }

    const std::string& gameName = BonusGameManager::instance()->bonusGameName;
    revealSpriteIndex = -1;
    // The first suffix found in the name wins, so a name containing _M3 gives index 2. With no
    // match the index stays at -1, and the pick is skipped because there is no major to show.
    for (int index = 0; index < 4; ++index) {
        if (containsText(gameName, majorLooks[index].suffix)) {
            revealSpriteIndex = index;
            break;
        }
    }
    if (revealSpriteIndex < 0) {
        logError("There was an unexpected format for the name of the ee03FreeSpins game, don't know what symbol to "
                 "reveal for "
            + BonusGameManager::instance()->summaryScreenGameName);
        skipPick();
        return;
    }

    Audio::play(INTRO_VO);
    setupAnimationComponents();
}

Routine ee03FreeSpins::pickMeCallback()
{
    if (buttonSelections.empty())
        co_return;
    const int index = Random::range(0, buttonSelections.count());
    const Ref<SceneObject> egg = buttonSelections[index];
    // The egg and its glow are held in locals across the wait below. A pick made meanwhile can
    // shrink the egg list, so the index is not used again after the wait.
    Ref<OscillateSpriteColor> glow;
    if (brightEggs.hasIndex(index) && brightEggs[index]) {
        glow = brightEggs[index]->sceneObject()->addComponent<OscillateSpriteColor>();
        glow->initialize(brightEggs[index], {Color(1, 1, 1, 0), Color(1, 1, 1, 1)}, brightEggSpeed);
    }

    Audio::play(PICK_ME_SOUND);
    if (egg)
        Tween::punchRotation(egg, rotationAmount, {.time = rotationTime});
    co_yield RuxoWaitForSeconds(rotationTime);
    if (glow)
        destroy(glow);
}

void ee03FreeSpins::placeStar(const Ref<Sprite>& star, const Ref<SceneObject>& holder)
{
    if (!star || !holder)
        return;
    // The scale is read before the star changes parent and written back afterwards, so its local
    // scale stays the same whatever the move does to it.
    const Vec3 scale = star->transform()->localScale();
    star->sceneObject()->setActive(true);
    star->transform()->setParent(holder->transform());
    star->transform()->setLocalScale(scale);
    star->transform()->setLocalPosition({0, STAR_Y_OFFSET, 0});
}

Routine ee03FreeSpins::knockerClickedCoroutine(Ref<SceneObject> button)
{
    co_yield nullptr;

    const int won = revealSpriteIndex;
    if (pickWeaponText)
        pickWeaponText->setActive(false);
    Audio::play(REVEAL_STINGER);
    if (explosion) {
        explosion->transform()->setPosition(button->transform()->position());
        explosion->setActive(true);
    }
    co_yield RuxoWaitForSeconds(explosionSeconds);

    // Two indexes are in play from here: place is the clicked egg's position among the eggs, and
    // won is the major's position in the table. The place must be looked up before the egg is
    // dropped from its list, and a place or major outside a list simply skips that step.
    const int place = buttonSelections.indexOf(button);
    const Ref<SceneObject> holder = revealHolders.hasIndex(place) ? revealHolders[place] : nullptr;
    if (const Ref<SceneObject> reveal = takeAt(revealSprites, place)) {
        if (const Ref<Sprite> sprite = reveal->component<Sprite>(); sprite && spriteNames.hasIndex(won))
            sprite->setSpriteName(spriteNames[won]);
    }
    if (revealStars.hasIndex(won))
        placeStar(revealStars[won], holder);
    if (holder)
        holder->setActive(true);
    button->setActive(false);
    co_yield RuxoWaitForSeconds(pickedRevealSeconds);

    if (explosion)
        destroy(explosion);
    // Removes what the pick used, so that the rest line up from index 0 for revealOthers. The
    // reveal sprite already left its list through takeAt. If won is 2, spriteNames keeps M1, M2
    // and M4, and those are what the other eggs show. Dropping the picked egg's text only forgets
    // the reference, while the texts of the other eggs are destroyed.
    dropAt(buttonSelections, place);
    dropAt(revealHolders, place);
    dropAt(revealMegaText, place);
    dropAt(spriteNames, won);
    dropAt(revealStars, won);
    co_yield StartCoroutine(revealOthers());

    co_yield StartCoroutine(transitionIntoStage2());

    // The won index still fits here because animationNames, unlike spriteNames, was not shortened
    // by the pick.
    if (banner && animationNames.hasIndex(won)) {
        if (const Ref<Animator> animator = banner->component<Animator>())
            animator->play(animationNames[won]);
    }
    Audio::playWithDelay(INTRO_SPIN, INTRO_SPIN_DELAY);
    Audio::playWithDelay(SPIN_VO, SPIN_VO_DELAY);
    Audio::playWithDelay(SPIN_BG, SPIN_BG_DELAY);
}

Routine ee03FreeSpins::revealOthers()
{
    // One reveal for each egg left; a template with more reveals than eggs stops when the eggs run out.
    while (!revealSprites.empty() && !buttonSelections.empty()) {
        // The wait comes before each reveal and once more after the loop. With three eggs left,
        // they open at 1, 2 and 3 seconds, and the routine returns at 4.
        co_yield RuxoWaitForSeconds(secondsBetweenOthers);
        if (buttonSelections[0])
            buttonSelections[0]->setActive(false);
        Audio::play(REVEAL_OTHERS);
        if (const Ref<SceneObject> reveal = takeAt(revealSprites, 0)) {
            if (const Ref<Sprite> sprite = reveal->component<Sprite>()) {
                if (!spriteNames.empty())
                    sprite->setSpriteName(spriteNames[0]);
                sprite->setColor(greyedOut);
            }
        }
        const Ref<SceneObject> holder = revealHolders.empty() ? nullptr : revealHolders[0];
        if (!revealStars.empty() && revealStars[0]) {
            placeStar(revealStars[0], holder);
            revealStars[0]->setColor(greyedOut);
        }
        if (!revealMegaText.empty() && revealMegaText[0])
            destroy(revealMegaText[0]->sceneObject());
        if (holder)
            holder->setActive(true);
        // The reveal sprite was removed by takeAt above. Dropping the front of the other lists too
        // keeps index 0 pointing at the same egg, and at the next major, on the following pass.
        dropAt(buttonSelections, 0);
        dropAt(spriteNames, 0);
        dropAt(revealHolders, 0);
        dropAt(revealStars, 0);
        dropAt(revealMegaText, 0);
    }
    co_yield RuxoWaitForSeconds(secondsBetweenOthers);
}

void ee03FreeSpins::gameEnded()
{
    Audio::playWithDelay(SUMMARY_VO, summaryVoDelay);
    PickMajorFreeSpins::gameEnded();
}

void ee03FreeSpins::reelsStoppedCallback()
{
    outcomeDisplayController->setupPaytable(outcome);
    // Must be stored before the routine starts, because winningLineSymbols reads the wins from
    // here both before and after a split.
    subOutcomes = outcome->getSubOutcomes();
    StartCoroutine(splitOffscreenWilds());
}

List<Shared<SlotSymbol>> ee03FreeSpins::winningLineSymbols()
{
    List<Shared<SlotSymbol>> met;
    const SlotEngine::Reels reels = engine->getReelArray();
    for (const Shared<SlotOutcome>& win : subOutcomes) {
        const std::string lineName = win->getPayLine();
        if (lineName.empty())
            continue;
        const Shared<Payline> line = Payline::find(lineName);
        const std::optional<List<int>> winningReels = outcomeDisplayController->getWinningReels(win);
        if (!line || !winningReels)
            continue;
        for (const int reel : *winningReels) {
            if (!reels.hasIndex(reel) || !line->positions.hasIndex(reel))
                continue;
            const List<Shared<SlotSymbol>>& visible = reels[reel]->visibleSymbols;
            // Line positions run in the opposite direction to the visible list. With three visible
            // symbols, position 0 gives row 2 and position 2 gives row 0.
            const int row = visible.count() - 1 - line->positions[reel];
            // A symbol where several lines cross is taken once; otherwise it would be split or set
            // on fire once for each line.
            if (visible.hasIndex(row) && !met.contains(visible[row]))
                met.push_back(visible[row]);
        }
    }
    return met;
}

Routine ee03FreeSpins::splitOffscreenWilds()
{
    bool isSplit = false;
    for (const Shared<SlotSymbol>& symbol : winningLineSymbols()) {
        if (containsText(symbol->name, "WD") && !symbol->isWhollyOnScreen()) {
            isSplit = true;
            symbol->splitSymbol();
        }
    }
    if (isSplit) {
        for (int frame = 0; frame < settleFrames; ++frame)
            co_yield nullptr;
    }
    doSpecialWildMutations();
}

// The fire routines run on this game, though their rules live in the base game class. The end of
// the spin names ReelGame's version explicitly, since a plain call would reach this class's
// override and start the whole sequence again.
void ee03FreeSpins::doSpecialWildMutations()
{
    // Looked for again: a split has put new parts where the large wild was.
    if (ee03::startFireChanges(*this, winningLineSymbols()))
        StartCoroutine(waitForMutationsThenCallback());
    else
        ReelGame::reelsStoppedCallback();
}

Routine ee03FreeSpins::waitForMutationsThenCallback()
{
    co_yield RuxoWaitForSeconds(ALL_MUTATIONS_WAIT);
    ReelGame::reelsStoppedCallback();
}

} // namespace casino
