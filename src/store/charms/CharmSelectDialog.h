#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class ImageButton;
class RichText;
} // namespace platform

namespace casino {

class CharmGamePiece;
class JSON;

/// Lets the player choose the charms that come with a purchase, puts them in the inbox and tells the server.
class CharmSelectDialog : public DialogBase {
public:
    static constexpr int MAX_PIECES_PER_ROW = 6;
    static constexpr int MAX_ROWS = 3;
    static constexpr int CHARM_PIECE_COUNT = 18;
    static constexpr float CHANGE_HIGHLIGHT_DELAY = 0.25f;
    static constexpr float TRANSITION_TIME = 0.5f;
    static constexpr float DELAY_AFTER_WIN = 1.0f;
    static constexpr int GAME_DURATION = 5;

    /// Where each of `count` pieces goes: rows from the top, each centred.
    static List<Vec3> layout(int count);

    static void describe(Description<CharmSelectDialog>& type);

    static void showDialog(const Shared<JSON>& data);

    void init() override;
    void close() override {}

    void pieceClicked(Ref<CharmGamePiece> piece);
    void okClicked();

    Ref<RichText> subtitleLabel;
    Ref<SceneObject> piecesParent;
    Ref<ImageButton> okButton;
    Ref<RichText> charmTypeLabel;
    Ref<RichText> charmDescriptionLabel;
    Ref<SceneObject> gamePieceTemplate;
    List<Ref<CharmGamePiece>> pieces;
    List<Ref<CharmGamePiece>> selectedPieces;
    int chooseCount = 1;
    std::string eventID;

private:
    void enableOk();
};

} // namespace casino
