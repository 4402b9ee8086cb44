/*
 * Gives a lobby entry its behaviour: finding the entry of a machine, ranking entries, loading
 * their pictures and answering taps. The ranking methods turn an entry into a number that the
 * comparison functions compare, and LobbyInfo sorts its lists with them. Pictures load in a
 * routine that stores the textures on the option and then has its button draw them, while a
 * counter tells waiting code whether a load is under way. A tap passes through click, which
 * launches a machine or runs an action.
 */
#include "lobby/data/LobbyOption.h"

#include "app/Glb.h"
#include "core/collections/Dict.h"
#include "core/input/Input.h"
#include "core/scene/CommonSceneObject.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "features/promotions/DoSomething.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LoLaLobby.h"
#include "lobby/data/LoLaLobbyDisplay.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/Pinned.h"
#include "lobby/options/LobbyOptionButton.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/assets/DisplayAsset.h"
#include "media/text/Localize.h"
#include "platform/engine/Time.h"
#include "platform/render/Texture.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotResourceData.h"
#include "slots/data/SlotsWagerSets.h"
#include "store/vip/VIPLevel.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(LobbyOption);

namespace {

constexpr int SORT_STEP = 10;
constexpr int UNAVAILABLE_SORT_ORDER = 100000;

// Gives -1, 0 or 1 without subtracting the values themselves, so large numbers cannot overflow.
int compare(int a, int b)
{
    return (a > b) - (a < b);
}

/// The case of a cabinet shown without its PLAY plate closes up under the picture, as far below it as its top stands
/// above, unless a lock or a notice takes the plate's place.
void closeUpCase(const Ref<SceneObject>& cabinet)
{
    // A plate that exists but is inactive does not count, so the case still closes up.
    for (const char* plate : {"Lock", "Notice"}) {
        if (const Ref<SceneObject> shown = CommonSceneObject::findChild(cabinet, plate); shown && shown->isActiveSelf())
            return;
    }
    const Ref<SceneObject> body = CommonSceneObject::findDirectChild(cabinet, "Body");
    const Ref<Transform> box = body ? CommonSceneObject::findChildTransform(body, "Case") : nullptr;
    if (!box)
        return;
    const Vec3 at = box->localPosition();
    const Vec3 size = box->localScale();
    const float top = at.y + size.y / 2;
    // A top at or below the centre would give the case no height or a negative one.
    if (top <= 0)
        return;
    // Centres the case and keeps its top edge. With y -20 and height 100 the top is at 30, so the
    // case goes from spanning -70 to 30 to spanning -30 to 30.
    box->setLocalPosition({at.x, 0, at.z});
    box->setLocalScale({size.x, top * 2, size.z});
}

Shared<LoLaLobbyDisplay> displayIn(const Shared<LoLaLobby>& lobby, const LobbyGame& game)
{
    return lobby ? lobby->findGame(game.keyName) : nullptr;
}

} // namespace

void LobbyOption::resetStaticClassData()
{
    freePreviewLocalizationKey.clear();
    baseUrl.clear();
    dataVersion = "0";
    minSpinCountSorting = DEFAULT_MIN_SPIN_COUNT;
}

Shared<LobbyOption> LobbyOption::activeGameOption(const Shared<LobbyGame>& game)
{
    if (!game) {
        logWarning("LobbyOption.activeGameOption: game argument is null");
        return nullptr;
    }
    // The main lobby wins when a machine has an option in both. The VOZ lobby is not searched, so
    // a machine listed only there yields null.
    const Shared<LobbyOption> option = activeGameOptionInLobby(game, LobbyInfo::Type::MAIN);
    return option ? option : activeGameOptionInLobby(game, LobbyInfo::Type::VIP);
}

Shared<LobbyOption> LobbyOption::activeGameOption(const std::string& gameKey)
{
    if (const auto game = LobbyGame::find(gameKey))
        return activeGameOption(game);
    logWarning("LobbyOption.activeGameOption: Game key not found: " + gameKey);
    return nullptr;
}

Shared<LobbyOption> LobbyOption::activeGameOptionInLobby(const Shared<LobbyGame>& game, LobbyInfo::Type whichLobby)
{
    const Shared<LobbyInfo> lobby = LobbyInfo::find(whichLobby);
    if (!lobby)
        return nullptr;
    // Matches the game object itself, not its key, and takes the first option that has it.
    const auto found =
        std::ranges::find_if(lobby->allLobbyOptions, [&](const auto& option) { return option->game == game; });
    return found == lobby->allLobbyOptions.end() ? nullptr : *found;
}

// Either gameInfo or option may be null, but not both. A missing option is looked up from the
// game, while a given one is used as it is.
Routine LobbyOption::setupStandaloneCabinet(
    Ref<LobbyOptionButtonActive> optionButton, Shared<LobbyGame> gameInfo, Shared<LobbyOption> option)
{
    if (!option && !gameInfo)
        co_return logWarning("Null gameInfo passed in for setupStandaloneCabinet()");
    if (!option)
        option = activeGameOption(gameInfo);
    if (!option)
        co_return logWarning("No lobby option found for setupStandaloneCabinet()");

    // Only the set-up makes a badge, so the flag is back before anything else can see it.
    const bool wasSneakPreview = gameInfo && std::exchange(gameInfo->isSneakPreview, false);
    optionButton->setup(option, 0, 0, 0);
    if (gameInfo)
        gameInfo->isSneakPreview = wasSneakPreview;
    // Away from the lobby the cabinet only pictures its machine: a tap on a tile is refused while a dialog shows, and
    // the dialog around it has buttons of its own, so it offers no PLAY and takes no presses.
    optionButton->enableSlotMachineBaseMesh(false);
    optionButton->setSelectable(false);
    closeUpCase(optionButton->sceneObject());

    if (!optionButton->option)
        co_return logWarning(
            "LobbyOption:setupStandaloneCabinet - The created option was null...may want to check your game info..");
    co_yield RoutineRunner::instance()->StartCoroutine(optionButton->option->loadImages());
    // The button is tested again because it may have gone while the pictures loaded. It is set
    // here in its own right, since loadImages only updates the button that the option itself
    // refers to.
    if (optionButton)
        optionButton->setImage();
}

// The tie-break matters for locked machines, whose rank holds only their unlock level: two locked
// at level 20 both rank 100020, and sortOrder then decides.
int LobbyOption::sortByUnlock(const Shared<LobbyOption>& a, const Shared<LobbyOption>& b)
{
    const int order = compare(a->sortOrderUnlock(), b->sortOrderUnlock());
    return order != 0 ? order : compare(a->sortOrder, b->sortOrder);
}

int LobbyOption::sortVIPOptions(const Shared<LobbyOption>& a, const Shared<LobbyOption>& b)
{
    return compare(a->sortOrderVIP(), b->sortOrderVIP());
}

int LobbyOption::sortPinned(const Shared<LobbyOption>& a, const Shared<LobbyOption>& b)
{
    return compare(a->sortOrderPinned(), b->sortOrderPinned());
}

// Lower ranks come first: entries without a game at 0, then unlocked machines by level, then
// locked ones, and fillers last. An unlocked machine with sortOrder 3 and level 20 ranks 203;
// locked, it ranks 100020. A VOZ machine listed in the themed lobby takes its display order
// instead, whether locked or not.
int LobbyOption::sortOrderUnlock() const
{
    if (type == Type::COMING_SOON)
        return FILLER_SORT_ORDER;
    if (!game)
        return 0;
    if (const auto display = displayIn(LoLaLobby::voz, *game); display && game->isVOZGame)
        return display->sortOrder;
    return game->isUnlocked ? sortOrder + SORT_STEP * game->unlockLevel()
                            : UNAVAILABLE_SORT_ORDER + game->unlockLevel();
}

int LobbyOption::sortOrderVIP() const
{
    if (type == Type::VIP_COMING_SOON)
        return UNAVAILABLE_SORT_ORDER;
    if (!game || !game->vipLevel)
        return 0;
    const Shared<LoLaLobbyDisplay> display = displayIn(LoLaLobby::vip, *game);
    const int level = game->vipLevel->levelNumber;
    // The level outweighs the display order while that order stays below 10: order 4 at level 2
    // gives 24, ahead of order 0 at level 3 with 30.
    return display ? display->sortOrder + SORT_STEP * level : level;
}

// Needs an option with a Pinned. Page 2, x 3 gives 23, so pages stay apart as long as x is below
// 10. The row plays no part.
int LobbyOption::sortOrderPinned() const
{
    return pinned->x + SORT_STEP * pinned->page;
}

int LobbyOption::sortOrderSpinCount() const
{
    // A count below the threshold is treated like no play at all: with the default of 50, 49 spins
    // give 0 and 50 give 50.
    const bool isFavourite = game && game->xp && game->isUnlocked && game->xp->spinCount >= minSpinCountSorting;
    return isFavourite ? game->xp->spinCount : 0;
}

bool LobbyOption::isProgressive1X2() const
{
    // isPinnedGame1X2 has to be tested first, as it is what ensures that game is not null. The
    // three methods below rely on it in the same way.
    return isPinnedGame1X2() && game->isProgressive;
}

bool LobbyOption::isGiantProgressive1X2() const
{
    return isProgressive1X2() && game->isGiantProgressive;
}

bool LobbyOption::isMysteryGift1X2() const
{
    return isPinnedGame1X2() && game->mysteryGiftType == LobbyGame::MysteryGiftType::MYSTERY_GIFT;
}

bool LobbyOption::isBigSlice1X2() const
{
    return isPinnedGame1X2() && game->mysteryGiftType == LobbyGame::MysteryGiftType::BIG_SLICE;
}

// The game is shared, not duplicated, so both entries follow the same unlock state. The copy
// starts with isNormal and isPinned false, and loadImages fetches no picture until one of them is
// set.
Shared<LobbyOption> LobbyOption::copy() const
{
    const auto other = makeShared<LobbyOption>();
    other->name = name;
    other->type = type;
    other->game = game;
    other->action = action;
    other->imageFilename = imageFilename;
    other->localizedText = localizedText;
    other->sortOrder = sortOrder;
    return other;
}

bool LobbyOption::acceptsTaps()
{
    return Input::touchCount() <= 1 && Glb::isNothingHappening() && !ToDoList::hasUnstartedTask();
}

// Entries of the coming-soon types fall through both tests, so a tap on them does nothing.
void LobbyOption::click()
{
    if (!acceptsTaps())
        return;
    if (type == Type::GAME)
        launchGame();
    else if (type == Type::ACTION)
        DoSomething::now(action);
}

/// Counts a load of an option's pictures for as long as its routine lives, whether it ends or is stopped.
struct LobbyOption::ImagesUnderWay {
    explicit ImagesUnderWay(LobbyOption* loading)
        : option(loading)
    {
        ++option->imageLoadsUnderWay;
    }
    ~ImagesUnderWay()
    {
        // The option may be gone before its routine ends, and then there is no count left to
        // lower.
        if (option)
            --option->imageLoadsUnderWay;
    }
    // A copy would lower the count a second time for a single load.
    ImagesUnderWay(const ImagesUnderWay&) = delete;
    ImagesUnderWay& operator=(const ImagesUnderWay&) = delete;

    Ref<LobbyOption> option;
};

bool LobbyOption::anyLoadingImages(const List<Shared<LobbyOption>>& options)
{
    return std::ranges::any_of(options, [](const Shared<LobbyOption>& option) { return option->isLoadingImages(); });
}

// Start the loads before this routine: one that has not begun is not counted, and with nothing
// under way the wait ends at once. The list is taken by value so that it lasts as long as the
// routine.
Routine LobbyOption::untilImagesLoaded(List<Shared<LobbyOption>> options, float mostSeconds)
{
    // A picture that never comes must not keep the lobby away; its tile then shows the machine's name.
    for (float waited = 0; anyLoadingImages(options) && waited < mostSeconds; waited += Time::delta())
        co_yield nextFrame;
}

Routine LobbyOption::loadImages()
{
    if (type == Type::COMING_SOON)
        co_return;
    // Stands ahead of the first yield so that the load counts from its first step, and after the
    // filler check so that a filler is not counted.
    const ImagesUnderWay underWay(this);
    co_yield nextFrame;

    // Read only after the frame has passed, so a button assigned in the meantime is still found.
    // Without an active button the pictures are loaded all the same, but with null data and no
    // redraw at the end.
    const auto activeButton = button.as<LobbyOptionButtonActive>();
    Shared<Dict> data;
    if (activeButton && activeButton->image)
        data = Dict::create(D::IMAGE_TRANSFORM, activeButton->image->transform());

    const TextureDelegate loaded{this, &LobbyOption::optionTextureLoaded};
    if (isNormal && !imageFilename.empty())
        co_yield RoutineRunner::instance()->StartCoroutine(
            DisplayAsset::loadTextureFromBundle(imageFilename, loaded, data));
    if (isPinned && pinned && !pinned->imageFilename.empty())
        co_yield RoutineRunner::instance()->StartCoroutine(
            DisplayAsset::loadTextureFromBundle(pinned->imageFilename, loaded, data));

    // If the image failed to load, this shows the machine's name instead of a black tile.
    if (activeButton)
        activeButton->setImage();
}

// The option's own state picks the field, not the file that was loaded. A null texture leaves the
// earlier picture in place.
void LobbyOption::optionTextureLoaded(Shared<Texture> texture, Shared<Dict> data)
{
    if (texture)
        (isPinned && pinned ? pinnedBitmap : bitmap) = texture;
}

// Does nothing for an option that has no button, so setIsUnlocked can call it whether or not the
// tile is on screen.
void LobbyOption::refreshButton()
{
    if (button)
        button->refresh();
}

bool LobbyOption::isPinnedGame1X2() const
{
    return game && isPinned && pinned && pinned->shape() == "1X2";
}

void LobbyOption::launchGame()
{
    if (!game)
        return logError("LobbyOption.type is GAME but the game property is null.");
    // Checked before the launch because a machine without a wager set is not started; the player
    // gets an error dialog instead.
    if (SlotsWagerSets::doesGameHaveWagerSet(game->keyName)) {
        game->askInitialBetOrTryLaunch(true);
        return;
    }
    const std::string error = "Missing Wager Set for: " + game->keyName
        + ". Disable \"Use new wager system\" from DevGUI Main tab to load this game.";
    logError(error);
    GenericDialog::showDialog(Dict::create(D::TITLE, Localize::text("error"), D::MESSAGE, error), true);
}

} // namespace casino
