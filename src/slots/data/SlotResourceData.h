/*
 * Holds the paths of one game's templates, summary icons and wings, with its keys and status. The
 * constructor takes a JSON entry; SlotResourceMap then keeps the object by gameName and reads path
 * fields through member pointers. An empty path makes a load there fail or fall back to another
 * image.
 */
#pragma once

#include "platform/base/EnumNames.h"
#include "slots/data/SlotTypes.h"

namespace casino {

/// Where one game's templates and images are. An empty path means that it has none of that kind.
class SlotResourceData {
public:
    enum class GameStatus {
        NON_PRODUCTION_READY,
        PRODUCTION_READY,
        PRODUCTION_READY_REFACTORED,
        PRODUCTION_READY_POSSIBLY_REFACTORED,
        LICENSE_LAPSED,
        PORT,
    };

    explicit SlotResourceData(const Shared<JSON>& data);

    // Gives a reference into this object, so it must not outlive it. With gameName "a" and
    // pathOverride "b" the result is "b"; without an override it is "a".
    const std::string& gameKeyPath() const { return pathOverride.empty() ? gameName : pathOverride; }
    std::string getGameSpecificImagePath(const std::string& imageName) const;
    std::string getGroupSpecificImagePath(const std::string& imageName) const;

    std::string gameName;
    std::string groupKey;
    std::string pathOverride;
    GameStatus gameStatus = GameStatus::PRODUCTION_READY;
    bool isUsingOptimizedFlattenedSymbols = false;
    std::string lobbyImageFilename;

    std::string slotTemplatePath;
    std::string freeSpinTemplatePath;
    // Used for one free spin instance when SlotResourceMap::freeSpinType is 1; the third version
    // goes with 2.
    std::string freeSpinTemplatePathVersion2;
    std::string freeSpinTemplatePathVersion3;
    std::string portalTemplatePath;
    std::string bonusTemplatePath;
    std::string creditBonusTemplatePath;
    std::string scatterBonusTemplatePath;
    std::string bigWinTemplatePath;
    std::string superWinTemplatePath;
    std::string megaWinTemplatePath;
    /// Bonus type to image path.
    OrderedMap<std::string, std::string> summaryIconPaths;

    std::string wingsPath;
    std::string freeSpinIntroWingsPath;
    std::string freeSpinWingsPath;
    std::string freeSpinWingsPath2;
    std::string freeSpinWingsPath3;
    std::string challengeWingsPath;
    std::string challengeWingsPath2;
    std::string challengeWingsPath3;
    std::string challengeWingsPath4;
    std::string portalWingsPath;
    std::string bigWinWingsPath;

private:
    void readTemplatePaths(const Shared<JSON>& data);
    void readWingPaths(const Shared<JSON>& data);
};

// Repeats the enum's values by hand, so a new status has to be added to both lists.
ENUM_NAMES(SlotResourceData::GameStatus, NON_PRODUCTION_READY, PRODUCTION_READY, PRODUCTION_READY_REFACTORED,
    PRODUCTION_READY_POSSIBLY_REFACTORED, LICENSE_LAPSED, PORT);

} // namespace casino
