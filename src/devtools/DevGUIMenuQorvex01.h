#pragma once

#include "devtools/DevGUIMenu.h"

namespace platform {
enum class Ease;
}

namespace casino {

/// The developer panel's page with which an artist tunes the squash and squish of 3D symbols as they land. A change
/// holds from the next landing until the app restarts.
class DevGUIMenuQorvex01 : public DevGUIMenu {
public:
    DevGUIMenuQorvex01();

    /// The next curve, which wraps round before the punch.
    static Ease nextEase(Ease ease);
    static void resetStaticClassData() {}

    std::string symbolLandScaleAmountX;
    std::string symbolLandScaleAmountY;
    std::string symbolLandScaleAmountZ;
    std::string symbolLandScaleTime1;
    std::string symbolLandScaleAmount2X;
    std::string symbolLandScaleAmount2Y;
    std::string symbolLandScaleAmount2Z;
    std::string symbolLandScaleTime2;
    std::string symbolLandScaleTime3;

protected:
    void drawGuts() override;

private:
    void easeRow(const std::string& label, Ease& ease);
    void valueRow(const std::string& label, std::string& text, float& value);
};

} // namespace casino
