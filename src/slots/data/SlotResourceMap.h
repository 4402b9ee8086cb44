#pragma once

#include "media/bundles/AssetDelegates.h"
#include "slots/data/SlotResourceData.h"

namespace casino {

/// Finds and loads each game's templates and images.
class SlotResourceMap {
public:
    using Key = const std::string&;
    using Loaded = const AssetLoadDelegate&;
    using Failed = const AssetFailDelegate&;
    using Arguments = const Shared<Dict>&;

    static void populateAll();
    static void resetStaticClassData();

    static const OrderedMap<std::string, Shared<SlotResourceData>>& map();
    static Shared<SlotResourceData> getData(Key gameKey);
    static bool hasEntry(Key gameKey);

    static bool isGameUsingOptimizedFlattenedSymbols(Key gameKey);
    static bool gameHasFreespinsTemplate(Key gameKey);
    static bool hasPortalTemplatePath(Key gameKey);
    static bool isGameUsingBigWinWings(Key gameKey);

    /// The size is empty, or a tile shape such as "1X2".
    static std::string getLobbyImagePath(
        const std::string& folderName, const std::string& baseFilename, const std::string& size = {});

    // These hand over a new instance of the template.
    static void createSlotInstance(Key gameKey, Loaded success, Failed failure = {});
    static void createFreeSpinInstance(Key gameKey, Loaded success, Failed failure = {});
    static void createPortalInstance(Key gameKey, Loaded success, Failed failure = {});
    static void createBonusInstance(Key gameKey, Loaded success, Failed failure = {});
    static void createCreditBonusInstance(Key gameKey, Loaded success, Failed failure = {});
    static void createScatterBonusInstance(Key gameKey, Loaded success, Failed failure = {});

    /// Lets go of the templates of the game's bonuses, and of the scenes that were made for them from its record, so
    /// that what one bonus was built from does not wait for the next, which builds it again. Only for a game that has
    /// no bonus loaded or playing.
    static void releaseBonusTemplates(Key gameKey);

    // These hand over the template itself.
    static void getBigWin(Key gameKey, Loaded success, Failed failure = {});
    static void getSuperWin(Key gameKey, Loaded success, Failed failure = {});
    static void getMegaWin(Key gameKey, Loaded success, Failed failure = {});

    /// Looks among the game's images, and then among those of its group.
    static void createPaytableImage(Key gameKey, const std::string& imageBaseName, Loaded success, Failed failure = {});
    static void getSummaryIcon(Key gameKey, const std::string& gameType, Loaded success, Failed failure = {});

    /// The wings that suit what is being played.
    static void getWings(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getNormalWings(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getPortalWings(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getChallengeWings(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getChallengeWingsVariant(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getChallengeWingsVariantTwo(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getChallengeWingsVariantThree(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getFreeSpinWings(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getFreeSpinWingsVariantTwo(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getFreeSpinWingsVariantThree(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getFreeSpinIntroWings(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});
    static void getBigWinWings(Key gameKey, Loaded success, Failed failure = {}, Arguments data = {});

    /// Which template the next free spins load: 1 for the second, 2 for the third, else the usual one.
    static inline int freeSpinType = 0;
};

} // namespace casino
