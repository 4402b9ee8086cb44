#pragma once

#include "devtools/DevGUIMenu.h"

namespace casino {

class LobbyGame;

/// The developer panel's page for the lobby: every machine in a filtered grid, coloured by how ready it is, that loads
/// the one pressed at once; and the switches for flattened symbols.
class DevGUIMenuLobbyOnly : public DevGUIMenu {
public:
    void gameButton(const Shared<LobbyGame>& game, int buttonWidth);
    static void resetStaticClassData();

    bool showCommonNames = false;
    bool showSymbolOptimizedGames = false;
    bool showUncheckedPortedGames = false;
    std::string filter;

    /// Made on the first draw.
    static inline std::optional<List<Shared<LobbyGame>>> games;

protected:
    void drawGuts() override;

private:
    void drawGrid();
};

} // namespace casino
