/*
 * Fills two stacked slots from a list of options. Each slot keeps its panel between calls, and the
 * panel is rebuilt only when the slot changes between an ordinary option and a filler.
 */
#include "lobby/options/LobbyOption1X1Container.h"

#include "core/scene/CommonTransform.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButton.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widgets.h"

namespace casino {

REGISTER_COMPONENT(LobbyOption1X1Container, Component);

void LobbyOption1X1Container::describe(Description<LobbyOption1X1Container>& type)
{
    type.field("optionTemplateGeneric", &LobbyOption1X1Container::optionTemplateGeneric)
        .field("optionTemplateComingSoon", &LobbyOption1X1Container::optionTemplateComingSoon);
}

void LobbyOption1X1Container::setup(const List<Shared<LobbyOption>>& options)
{
    // Both panels start out generic, which agrees with the initial false values in isComingSoon;
    // the comparison below relies on that.
    if (!buttons[0]) {
        createPanel(optionTemplateGeneric, 0);
        createPanel(optionTemplateGeneric, 1);
    }
    for (int slot = 0; slot < options.count(); ++slot) {
        const Shared<LobbyOption>& option = options[slot];
        const bool isFiller = option->type == LobbyOption::Type::COMING_SOON;
        if (isFiller != isComingSoon[slot])
            createPanel(isFiller ? optionTemplateComingSoon : optionTemplateGeneric, slot);
        isComingSoon[slot] = isFiller;
        option->button = buttons[slot];
        buttons[slot]->setup(option);
        // Slot 0 lies at y 0 and slot 1 at -376, below it.
        CommonTransform::setY(buttons[slot]->transform(), slot * SPACING_Y);
        if (!isFiller)
            startRoutine(option->loadImages());
    }
}

// The new panel has no option yet, so setup must be called on it afterwards.
void LobbyOption1X1Container::createPanel(const Ref<SceneObject>& panelTemplate, int index)
{
    if (buttons[index])
        destroy(buttons[index]->sceneObject());
    buttons[index] = Widgets::addChild(sceneObject(), panelTemplate)->component<LobbyOptionButton>();
}

} // namespace casino
