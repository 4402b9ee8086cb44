#pragma once

#include "features/levelup/unlock/GameImagePanel.h"

namespace casino {

/// A machine offered by the welcome-back message.
class GameUnlockPanel : public GameImagePanel {
public:
    static void describe(Description<GameUnlockPanel>& type);

    bool initPage(const Shared<LobbyGame>& shownGame) { return showGame(shownGame); }

    /// Kept for a price that nothing fills.
    Ref<RichText> priceLabel;

protected:
    void pictureMissing() override;
};

} // namespace casino
