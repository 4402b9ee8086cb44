/*
 * Lays out the options of each lobby on pages, with pinned options at fixed spots and the others
 * flowing around them. Options are added first, then organizeOptions counts the pages, reserves
 * the pinned spots, works out where each page starts in the unpinned list and sorts that list.
 * Pinned options that collide are moved to free spots and the layout is worked out again. The
 * lobbies are kept in one static map by type, which the static methods use to reach their options.
 */
#include "lobby/data/LobbyInfo.h"

#include "core/math/Vector2int.h"
#include "lobby/MainLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/data/Pinned.h"
#include "lobby/options/LobbyOptionButton.h"
#include "platform/base/Format.h"

#include <algorithm>

namespace casino {

REGISTER_RESET(LobbyInfo);

namespace {

constexpr int MAX_MOVE_ATTEMPTS = 1000;
constexpr const char* OVERLAP_WARNING =
    "The lobby option for {0} on page {1}. is overlapping another pinned option.\n"
    "Make sure that none of the options are at the same position.\n"
    "Make sure none of the options overlap (eg if they're supposed to be 1x1, but they're 1x2).";

// The sort is stable, so options that compare as equal keep the order in which they were added.
void sortWith(LobbyInfo::Options& options, int (*compare)(const Shared<LobbyOption>&, const Shared<LobbyOption>&))
{
    std::ranges::stable_sort(options, [compare](const auto& a, const auto& b) { return compare(a, b) < 0; });
}

Shared<LobbyOption> makeFiller()
{
    const auto filler = makeShared<LobbyOption>();
    filler->type = LobbyOption::Type::COMING_SOON;
    filler->name = "coming soon";
    filler->isNormal = true;
    filler->sortOrder = LobbyOption::FILLER_SORT_ORDER;
    return filler;
}

} // namespace

Shared<LobbyInfo> LobbyInfo::create(Type type)
{
    // A second definition is logged but not refused; creation goes on.
    if (allLobbies.contains(type))
        logError(formatText("LobbyInfo() - Multiple definitions of lobby type {0}", enumName(type)));
    const auto lobby = makeShared<LobbyInfo>();
    lobby->type = type;
    return allLobbies.set(type, lobby);
}

// Walks allLobbyOptions, which does not hold the fillers that countPages makes, so those are not
// visited.
void LobbyInfo::processAllLobbyOptions(const ProcessLobbyOptionDelegate& processLobbyOption)
{
    for (const auto& [lobbyType, lobby] : allLobbies) {
        for (const Shared<LobbyOption>& option : lobby->allLobbyOptions)
            processLobbyOption(option);
    }
}

void LobbyInfo::refreshAllLobbyOptionButtons()
{
    processAllLobbyOptions([](Shared<LobbyOption> option) { option->refreshButton(); });
}

void LobbyInfo::setupAllLobbyOptionButtonsForLTL()
{
    processAllLobbyOptions([](Shared<LobbyOption> option) {
        if (option->button)
            option->button->setupLTL(option);
    });
}

void LobbyInfo::updateLobbyOptionsUnlockedState(Type lobbyType)
{
    const Shared<LobbyInfo> lobby = find(lobbyType);
    if (!lobby)
        return;
    for (const Shared<LobbyOption>& option : lobby->allLobbyOptions) {
        if (option->game)
            option->game->setIsUnlocked();
    }
}

void LobbyInfo::addUnpinnedOption(const Shared<LobbyOption>& option)
{
    option->isNormal = true;
    unpinnedOptions.push_back(option);
    allLobbyOptions.push_back(option);
}

void LobbyInfo::addPinnedOption(const Shared<LobbyOption>& option)
{
    Pinned& pin = *option->pinned;
    // The spots are rebuilt from the position on each call because moveToFreePlace changes it
    // between calls. A 1x2 option at x 1, y 0 covers (1,0) and (1,1).
    pin.spots.clear();
    for (int row = 0; row < pin.height; ++row) {
        for (int column = 0; column < pin.width; ++column)
            pin.spots.push_back({pin.x + column, pin.y + row});
    }
    Options& page = pinnedOptions[pin.page];
    page.push_back(option);
    sortWith(page, LobbyOption::sortPinned);
}

void LobbyInfo::organizeOptions()
{
    countPages();
    const Options overlapping = reservePinnedSpots();
    pageStartingIndexes = {0};
    // An index counts unpinned options only. With eight spots a page and two pinned cells on page
    // 0, page 1 starts at index 6.
    for (int page = 1; page < pages; ++page)
        pageStartingIndexes.push_back(pageStartingIndexes.back() + spotsPerPage() - pinnedCellsOn(page - 1));
    sortWith(unpinnedOptions, LobbyOption::sortByUnlock);
    if (overlapping.empty())
        return;

    for (const Shared<LobbyOption>& option : overlapping)
        moveToFreePlace(option);
    // The moves may have changed the pinned cells of a page or added pages, so page count, fillers
    // and starting indexes are all derived afresh.
    organizeOptions();
}

int LobbyInfo::columns() const
{
    return type == Type::VIP ? MainLobby::VIP_BUTTON_SPOTS_PER_ROW : MainLobby::MAIN_BUTTON_SPOTS_PER_ROW;
}

int LobbyInfo::spotsPerPage() const
{
    return type == Type::VIP ? MainLobby::VIP_BUTTON_SPOTS_PER_PAGE : MainLobby::MAIN_BUTTON_SPOTS_PER_PAGE;
}

int LobbyInfo::pinnedCellsOn(int page) const
{
    int cells = 0;
    for (const Shared<LobbyOption>& option : pinnedOptions.valueOr(page))
        cells += option->pinned->spots.count();
    return cells;
}

void LobbyInfo::countPages()
{
    int usedSpots = unpinnedOptions.count();
    int lastPinnedPage = 0;
    for (const auto& [page, options] : pinnedOptions) {
        usedSpots += pinnedCellsOn(page);
        if (!options.empty())
            lastPinnedPage = std::max(lastPinnedPage, page);
    }
    // Rounds up: with eight spots a page, 17 used spots need (17 + 7) / 8 = 3 pages, and the main
    // lobby then gets 7 fillers. There is at least one page even when nothing was added. Fillers
    // from an earlier run are already in usedSpots, so a second run does not add them twice.
    pages = std::max(lastPinnedPage + 1, (usedSpots + spotsPerPage() - 1) / spotsPerPage());
    for (; type == Type::MAIN && usedSpots < pages * spotsPerPage(); ++usedSpots)
        unpinnedOptions.push_back(makeFiller());
}

LobbyInfo::Options LobbyInfo::reservePinnedSpots()
{
    Options overlapping;
    pinnedSpots.assign(pages, {});
    for (int page = 0; page < pages; ++page) {
        for (const Shared<LobbyOption>& option : pinnedOptions.valueOr(page)) {
            if (tryReserve(option))
                continue;
            logWarning(formatText(OVERLAP_WARNING, option->name, page));
            overlapping.push_back(option);
        }
    }
    return overlapping;
}

bool LobbyInfo::tryReserve(const Shared<LobbyOption>& option)
{
    // The index is valid because countPages makes room for the last pinned page and
    // moveToFreePlace appends a page before it goes past the end.
    List<int>& taken = pinnedSpots[option->pinned->page];
    List<int> wanted;
    for (const Vector2int spot : option->pinned->spots) {
        // Spots are numbered row by row: with four columns, (1,1) is number 5.
        wanted.push_back(spot.x + spot.y * columns());
        if (taken.contains(wanted.back())) {
            pinnedOptions[option->pinned->page].remove(option);
            return false;
        }
    }
    // Marked only once every spot proved free, so a refused option leaves no marks behind.
    taken.append(wanted);
    return true;
}

// Expects an option that tryReserve has already taken off its page; otherwise it would be listed
// twice.
void LobbyInfo::moveToFreePlace(const Shared<LobbyOption>& option)
{
    Pinned& pin = *option->pinned;
    for (int attempt = 0; attempt < MAX_MOVE_ATTEMPTS; ++attempt) {
        // Steps right, then on to the next page, and keeps the row. With four columns, an option
        // two wide at x 1 tries x 2, then x 0 on the following page.
        if (++pin.x + pin.width > columns()) {
            pin.x = 0;
            if (++pin.page >= pinnedSpots.count())
                pinnedSpots.emplace_back();
        }
        // Has to come before tryReserve, which reads the spots computed here and takes the option
        // off the page again if it does not fit.
        addPinnedOption(option);
        if (tryReserve(option))
            return logWarning(formatText("Successfully repositioned pinned option {0} to page {1}, {2}, {3}",
                option->name, pin.page, pin.x, pin.y));
    }
}

} // namespace casino
