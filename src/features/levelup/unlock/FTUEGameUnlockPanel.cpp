/*
 * Fills one machine's panel in the first-time choice and turns its taps into calls on the owning
 * dialog. The dialog keeps the chosen games; the panel holds only a flag that mirrors them, read
 * back in initPage and updated after a tap. The two overlays, selected and unlocked, are switched
 * so that at most one shows.
 */
#include "features/levelup/unlock/FTUEGameUnlockPanel.h"

#include "core/scene/SafeSet.h"
#include "features/levelup/FTUEGameUnlockDialog.h"
#include "lobby/data/LobbyGame.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(FTUEGameUnlockPanel, GameImagePanel);

void FTUEGameUnlockPanel::describe(Description<FTUEGameUnlockPanel>& type)
{
    type.field("selectedParent", &FTUEGameUnlockPanel::selectedParent)
        .field("unlockedParent", &FTUEGameUnlockPanel::unlockedParent)
        .method("selectButtonClicked", &FTUEGameUnlockPanel::selectButtonClicked);
}

bool FTUEGameUnlockPanel::initPage(const Shared<LobbyGame>& shownGame, const Ref<FTUEGameUnlockDialog>& owner)
{
    dialog = owner;
    const bool hasGame = showGame(shownGame);
    _isSelected = hasGame && dialog->selectedGames().contains(shownGame);
    setSelectedSprites();
    // This must follow setSelectedSprites, which hides the unlocked overlay and would undo the
    // marking.
    if (hasGame && shownGame->keyName == FTUEGameUnlockDialog::pinnedUnlockedGame) {
        isAlreadyUnlocked = true;
        setUnlockedSprites();
    }
    return hasGame;
}

void FTUEGameUnlockPanel::selectButtonClicked()
{
    if (isAlreadyUnlocked || !game)
        return;
    if (isSelected()) {
        dialog->deselectGame(game);
        setIsSelected(false);
    } else {
        // The dialog may refuse the choice, so the panel lights up only on its answer.
        setIsSelected(dialog->selectGame(game));
    }
}

void FTUEGameUnlockPanel::setIsSelected(bool selected)
{
    if (selected == _isSelected)
        return;
    _isSelected = selected;
    setSelectedSprites();
}

void FTUEGameUnlockPanel::setSelectedSprites()
{
    SafeSet::sceneObjectActive(selectedParent, _isSelected);
    SafeSet::sceneObjectActive(unlockedParent, false);
}

void FTUEGameUnlockPanel::setUnlockedSprites()
{
    SafeSet::sceneObjectActive(selectedParent, false);
    SafeSet::sceneObjectActive(unlockedParent, isAlreadyUnlocked);
}

} // namespace casino
