#include "slots/display/SpinPanelJXT.h"

#include "core/scene/CommonTransform.h"
#include "features/campaigns/LTLInGameIcon.h"
#include "features/campaigns/LikelyToLapse.h"
#include "features/quests/PathToRichesUI.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widgets.h"
#include "services/experiments/ExperimentWrapper.h"

namespace casino {

REGISTER_COMPONENT(SpinPanelJXT, SpinPanel);

void SpinPanelJXT::describe(Description<SpinPanelJXT>& type)
{
    type.field("tournamentAnchor", &SpinPanelJXT::tournamentAnchor)
        .field("tournamentTemplate", &SpinPanelJXT::tournamentTemplate)
        .field("likelyToLapseAnchor", &SpinPanelJXT::likelyToLapseAnchor);
}

void SpinPanelJXT::setButtons(bool isEnabled)
{
    SpinPanel::setButtons(isEnabled);
    if (ltlIcon)
        ltlIcon->setButtonEnabled(isEnabled);
}

void SpinPanelJXT::shadeSideInfo(float shade)
{
    SpinPanel::shadeSideInfo(shade);
    shadeBesideTheReels(tournamentAnchor, shade);
    if (tournaments)
        tournaments->setShaded(shade > 0);
    shadeBesideTheReels(likelyToLapseAnchor, shade);
}

void SpinPanelJXT::deleteLikelyToLapseUI()
{
    ltlIcon = nullptr;
    if (likelyToLapseAnchor->transform()->childCount() > 0)
        destroy(likelyToLapseAnchor->children().front());
}

void SpinPanelJXT::onCreate()
{
    // An event that has ended with its gift still counts as active, so that its machine stays open, but its icon was
    // taken away at the gift: a later machine would offer to play a challenge that is already done.
    if (LikelyToLapse::isActive() && !LikelyToLapse::instance()->isLTLOver)
        createLikelyToLapseUI();
    if (ExperimentWrapper::Tournaments::isInExperiment())
        createTournamentUI();
    SpinPanel::onCreate();
}

void SpinPanelJXT::createTournamentUI()
{
    // The strip runs on its own from here on; the panel only keeps it to hand.
    if (tournamentTemplate)
        tournaments = Widgets::addChild(tournamentAnchor, tournamentTemplate)->component<SpinPanelTournaments>();
}

void SpinPanelJXT::createLikelyToLapseUI()
{
    const Ref<SceneObject> icon = LikelyToLapse::loadInGameIconTemplate(likelyToLapseAnchor);
    if (!icon)
        return;
    ltlIcon = icon->component<LTLInGameIcon>();
    const Ref<PathToRichesUI> counter = Overlay::instance()->topJXT->pathToRichesUI;
    if (counter && counter->sceneObject()->isActiveSelf())
        CommonTransform::setY(icon->transform(), Y_POSITION_ABOVE_PTR_ICON);
}

} // namespace casino
