#pragma once

#include "slots/display/SpinPanel.h"

namespace casino {

class LTLInGameIcon;
class SpinPanelTournaments;

/// The JXT edition's spin panel, which also carries the widgets of two live events.
class SpinPanelJXT : public SpinPanel {
public:
    static void describe(Description<SpinPanelJXT>& type);

    void setButtons(bool isEnabled) override;
    /// The tournament's strip and the likely-to-lapse event's icon stand beside the reels on the panel's camera, as the
    /// tags do, and are shaded with them.
    void shadeSideInfo(float shade) override;
    void deleteLikelyToLapseUI();

    Ref<SpinPanelTournaments> tournaments;
    /// The likely-to-lapse event's icon, while it shows.
    Ref<LTLInGameIcon> ltlIcon;

protected:
    void onCreate() override;

private:
    void createLikelyToLapseUI();
    void createTournamentUI();

    static constexpr float Y_POSITION_ABOVE_PTR_ICON = 216;

    Ref<SceneObject> tournamentAnchor;
    Ref<SceneObject> tournamentTemplate;
    Ref<SceneObject> likelyToLapseAnchor;
};

} // namespace casino
