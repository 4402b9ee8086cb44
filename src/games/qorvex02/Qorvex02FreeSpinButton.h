#pragma once

#include "bonus/picking/PickGameButton.h"

namespace casino {

/// A card of a pick-a-major stage: the animator of the button plays its pick-me and reveals, and the major symbols
/// drawn on it turn grey on a card that was not picked.
class Qorvex02FreeSpinButton : public PickGameButton {
public:
    static constexpr const char* GREY_SHADER = "Unlit/GUI Texture Monochrome";

    static void describe(Description<Qorvex02FreeSpinButton>& type);

    void greyOutMajorSymbols();

    List<Ref<MeshRenderer>> majorSymbolRenderers;
};

} // namespace casino
