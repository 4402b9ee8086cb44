#include "features/campaigns/RightOfReelsFit.h"

#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"

namespace casino {

REGISTER_COMPONENT(RightOfReelsFit, RuxoCoroutineBehaviour);

void RightOfReelsFit::describe(Description<RightOfReelsFit>& type)
{
    type.field("gapPixels", &RightOfReelsFit::gapPixels).field("smallest", &RightOfReelsFit::smallest);
}

void RightOfReelsFit::update()
{
    if (!home) {
        home = transform()->localPosition();
        homeScale = transform()->localScale();
    }
    const Ref<SceneObject> tag = sceneObject();
    const auto shown = [tag] { return ThemedSidebarFit::screenRectOf(tag); };
    ThemedSidebarFit::fitRightOfReels(transform(), *home, homeScale, shown, gapPixels, smallest);
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->keepRightSideInfoClearOf(shown());
}

void RightOfReelsFit::onDestroy()
{
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->keepRightSideInfoClearOf(std::nullopt);
    RuxoCoroutineBehaviour::onDestroy();
}

} // namespace casino
