#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

/// The top bar's button for the path to riches, with the number of the challenge that the player is on.
class PathToRichesUI : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PathToRichesUI>& type);

    void updateToasterIconVisibility();
    /// Writes on the top bar's counter, whichever counter it is called on.
    void updateNodeCount();
    void setState(int thisNode) {}

    Ref<RichText> nodeCount;

protected:
    void onStart() override;

private:
    Routine hidePTRIcon();
};

} // namespace casino
