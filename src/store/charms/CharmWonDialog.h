#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Grid;
class RichText;
class Sprite;
} // namespace platform

namespace casino {

class Charm;
class CharmGamePiece;

/// Reveals a charm that the server has awarded, with a little game of chance that always lands on it: a light runs
/// over a board of charms and stops on the one won, which the player then uses at once or keeps in the inbox.
class CharmWonDialog : public DialogBase {
public:
    static constexpr int CHARM_PIECE_COUNT = 18;
    static constexpr float CHANGE_HIGHLIGHT_DELAY = 0.25f;
    static constexpr float TRANSITION_TIME = 0.5f;
    static constexpr float DELAY_AFTER_WIN = 1.0f;
    static constexpr int GAME_DURATION = 5;
    static constexpr float LEGEND_ICON_SPACE = 1166.0f;

    static void describe(Description<CharmWonDialog>& type);

    static void showDialog();

    void init() override;
    void close() override {}

    void playClicked();
    void stopClicked();
    void useNowClicked();
    void saveClicked();
    void legendClicked();
    Routine startMinigame();
    void setUpdateWonCharmConfirmDialog();
    void closeMe();

    Ref<SceneObject> miniGame;
    Ref<SceneObject> confirmation;
    Ref<SceneObject> subtitle;
    Ref<SceneObject> playButton;
    Ref<SceneObject> stopButton;
    Ref<SceneObject> useNowButton;
    Ref<SceneObject> saveButton;
    Ref<RichText> vipBonusLabel;
    Ref<Sprite> charmIcon;
    Ref<RichText> charmTypeLabel;
    Ref<RichText> charmDescriptionLabel;
    Ref<RichText> bottomLabel;
    Ref<Grid> grid;
    Ref<SceneObject> gamePieceTemplate;
    Ref<SceneObject> timerParent;
    Ref<RichText> timerLabel;
    Ref<SceneObject> rarityLegend;
    Ref<SceneObject> charmToast;
    Ref<CharmGamePiece> rarityLegendIconTemplate;
    Ref<Grid> legendGrid;
    Ref<RichText> commonLabel;
    Ref<RichText> rareLabel;
    Ref<Sprite> legendArrow;

    std::string winId;
    List<Ref<CharmGamePiece>> pieces;
    List<Ref<CharmGamePiece>> unassignedPieces;
    Ref<CharmGamePiece> winningPiece;
    bool isStopPressed = false;
    bool isTestFromDevPanel = false;

protected:
    void update() override;

private:
    Shared<Charm> wonCharm() const;
    void closeEmpty();
    void fitLegendArrow();
    void dealBoard(const List<Shared<Charm>>& visible, const std::string& payTableName);
    void buildLegend(const List<Shared<Charm>>& visible);

    /// Set when init found nothing to reveal, so that the player is not left without a way out.
    bool isEmpty = false;
    /// Set once the won charm shows with its choices, until one is taken.
    bool isChoosing = false;
};

} // namespace casino
