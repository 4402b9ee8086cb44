#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class LobbyOption;

/// The options of one lobby, laid out on pages.
class LobbyInfo : public Counted {
public:
    enum class Type { UNDEFINED, MAIN, VIP, VOZ };
    using Options = List<Shared<LobbyOption>>;
    using ProcessLobbyOptionDelegate = Delegate<void(Shared<LobbyOption>)>;

    /// Makes an empty layout and registers it as the one of its type.
    static Shared<LobbyInfo> create(Type type);

    static Shared<LobbyInfo> find(Type type) { return allLobbies.valueOr(type); }
    static void resetStaticClassData() { allLobbies.clear(); }

    static void processAllLobbyOptions(const ProcessLobbyOptionDelegate& processLobbyOption);
    static void refreshAllLobbyOptionButtons();
    static void setupAllLobbyOptionButtonsForLTL();
    static void updateLobbyOptionsUnlockedState(Type lobbyType);
    void addUnpinnedOption(const Shared<LobbyOption>& option);

    /// Lists the option on its page, whether or not its spots are free.
    void addPinnedOption(const Shared<LobbyOption>& option);
    void organizeOptions();

    Type type = Type::UNDEFINED;
    OrderedMap<int, Options> pinnedOptions;
    Options allLobbyOptions;
    Options unpinnedOptions;
    /// For each page, the numbers of the spots that pinned options take.
    List<List<int>> pinnedSpots;
    List<int> pageStartingIndexes;
    int pages = 0;

private:
    int columns() const;
    int spotsPerPage() const;
    int pinnedCellsOn(int page) const;

    /// Also fills the main lobby's last page.
    void countPages();

    /// Takes out and returns the options whose spots were taken already.
    Options reservePinnedSpots();

    /// An option that does not fit is taken off its page.
    bool tryReserve(const Shared<LobbyOption>& option);
    void moveToFreePlace(const Shared<LobbyOption>& option);

    static inline OrderedMap<Type, Shared<LobbyInfo>> allLobbies;
};

ENUM_NAMES(LobbyInfo::Type, UNDEFINED, MAIN, VIP, VOZ);

} // namespace casino
