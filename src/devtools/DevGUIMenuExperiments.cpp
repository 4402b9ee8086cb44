/*
 * Draws three toggles, a text filter and the player's ids, then passes the switches and the filter
 * to ExperimentWrapper::displayVariants(), which draws the list. The controls come first, so a
 * change made in a pass already shapes the list of that pass.
 */
#include "devtools/DevGUIMenuExperiments.h"

#include "app/player/SlotsPlayer.h"
#include "platform/gui/Gui.h"
#include "services/experiments/ExperimentWrapper.h"
#include "services/identity/SocialMember.h"

namespace casino {

REGISTER_DEVGUI_MENU(DevGUIMenuExperiments);

void DevGUIMenuExperiments::drawGuts()
{
    {
        const Gui::Row row;
        showActiveExperiments = Gui::toggle(showActiveExperiments, "Active Exp.", {.width = scaled(150)});
        showInactiveExperiments = Gui::toggle(showInactiveExperiments, "Inactive Exp.", {.width = scaled(150)});
        showLobbyExperiments = Gui::toggle(showLobbyExperiments, "Include Lobby Exp.", {.width = scaled(200)});
    }
    {
        const Gui::Row row;
        Gui::label("Filter Experiments: ");
        // The field returns its text, which must be stored back or typing would be lost. The
        // button after it empties the filter before the list is drawn.
        searchFilter = Gui::textField(searchFilter, {.width = isHiRes ? 500.0f : 300.0f});
        if (Gui::button("X", {.width = scaled(50)}))
            searchFilter.clear();
    }
    {
        const Gui::Row row;
        const Shared<SlotsPlayer> player = SlotsPlayer::instance();
        // Without a player or a social member both ids show as empty text.
        const Shared<SocialMember> member = player ? player->socialMember : nullptr;
        Gui::label("QID: " + (member ? member->qId : std::string()));
        Gui::label("SNID: " + (member ? member->id : std::string()));
    }
    ExperimentWrapper::displayVariants(
        showActiveExperiments, showInactiveExperiments, showLobbyExperiments, isHiRes, searchFilter);
}

} // namespace casino
