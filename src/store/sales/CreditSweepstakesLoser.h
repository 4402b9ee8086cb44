#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Grid;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Tells a player who did not win the credit sweepstakes who did, with the winners' pictures.
class CreditSweepstakesLoser : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "credit_sweepstakes_loser";
    static constexpr const char* KINGDOM = "coin_sweepstakes_winners";
    static constexpr const char* BACKGROUND_PATH = "misc_dialogs/credit_sweepstakes/Sweepstakes Results BG.png";
    static constexpr int MAX_WINNERS_SHOWN = 4;

    static void describe(Description<CreditSweepstakesLoser>& type);
    /// The winners are the addresses of their pictures.
    static void showDialog(const List<std::string>& otherWinners);

    void init() override;
    void close() override {}

    void closeClicked();

    Ref<Renderer> backgroundRenderer;
    Ref<Grid> winnersGrid;
    Ref<SceneObject> playerDisplayTemplate;
    Ref<RichText> descriptionLabel;
    Ref<RichText> legalLabel;

protected:
    void update() override;
};

} // namespace casino
