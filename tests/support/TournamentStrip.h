#pragma once

#include "features/campaigns/ThemedSidebarFit.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/games/SlotBaseGame.h"

#include <optional>
#include <string>
#include <utility>

namespace casino {

/// The stand-in's tournaments on, and the client's experiment, with rounds of an hour in which the rivals' scores
/// climb to the given finals. Served or not, the client shows the strip; a round that is not served leaves the updates
/// to the test. Without `hasOneLevel` the levels are the live game's.
inline std::string tournamentTables(bool isServed = true, const std::string& distribution = "50,30,20",
    const std::string& rivalScores = "3000, 2000, 1000, 500, 0, 0, 0", bool hasOneLevel = true)
{
    return R"({"login": {"irka": {"tournaments": {"enabled": "true", "winner_distribution": ")" + distribution
        + R"("}}}, "settings": {)" + (hasOneLevel ? R"("levels": {"max_level": 1}, )" : "")
        + R"("tournaments": {"enabled": )" + (isServed ? "true" : "false")
        + R"(, "seconds": 3600, "prize_base": 500000, "prize_percent": 5,
        "shares": [50, 30, 20], "rival_scores": [)"
        + rivalScores + "]}}}";
}

/// The machine's tournament strip, if it shows one.
inline Ref<SpinPanelTournaments> tournamentStrip()
{
    return SpinPanel::jxt() ? SpinPanel::jxt()->tournaments : nullptr;
}

/// The reel window on the screen: the rim around the reels, or where a machine draws none, the cells that show.
inline std::optional<Bounds> reelWindowOnScreen()
{
    if (const std::optional<Bounds> rim = ThemedSidebarFit::reelsOnScreen())
        return rim;
    std::optional<Bounds> cells;
    for (const Shared<SlotSymbol>& symbol : SlotBaseGame::instance()->engine->getAllVisibleSymbols()) {
        const std::optional<Bounds> cell =
            symbol ? ThemedSidebarFit::screenRectOf(symbol->sceneObject()) : std::nullopt;
        if (cell && cell->size.x > 0) {
            if (!cells)
                cells = cell;
            cells->include(*cell);
        }
    }
    return cells;
}

/// What of the strip shows on the screen, by name: the opened view's rim, the tab and the marker's pointer, each where
/// it stands within the window and is drawn at all.
inline List<std::pair<std::string, Bounds>> tournamentStripOnScreen(const Ref<SpinPanelTournaments>& strip)
{
    List<std::pair<std::string, Bounds>> shown;
    if (!strip || !strip->sceneObject()->isActive())
        return shown;
    const std::pair<std::string, Ref<SceneObject>> parts[] = {
        {"the opened strip", strip->sliderParent->find("Rim")},
        {"the tab", strip->collapsedSliderParent->find("Panel")},
        {"the marker", strip->floatingPlayerPanel->sceneObject()},
    };
    for (const auto& [name, object] : parts) {
        const std::optional<Bounds> rect =
            object && object->isActive() ? ThemedSidebarFit::screenRectOf(object) : std::nullopt;
        // A part slid off the screen's left edge, or shrunk away, shows nothing.
        if (rect && rect->max().x > 1 && rect->size.x >= 1 && rect->size.y >= 1)
            shown.push_back({name, *rect});
    }
    return shown;
}

} // namespace casino
