#pragma once

#include "devtools/DevGUIMenu.h"

namespace platform {
class Camera;
}

namespace casino {

/// The developer panel's page on speed and memory: device and build facts, memory figures, the frame-rate cap, the
/// cameras and the largest textures. It counts memory warnings whether it is open or not.
class DevGUIMenuPerformance : public DevGUIMenu {
public:
    /// Counts every memory warning, real or forced.
    static void onMemoryWarning() { ++memoryWarningCount; }
    /// Switches the cameras that are on off, or those it switched off back on.
    static void toggleCameras();
    static std::string getTextureList();
    static std::string textureStats();
    static std::string getExtraInfo();
    /// The frame-rate cap after "-5" or "+5"; -1 is no cap.
    static int lowerFrameRate(int rate);
    static int raiseFrameRate(int rate);
    /// The count, the switch and the switched-off cameras outlast a game reset.
    static void resetStaticClassData() {}

    static inline bool doRenderInfo = false;
    static inline std::optional<List<Ref<Camera>>> disabledCameras;
    static inline int memoryWarningCount = 0;

protected:
    void drawGuts() override;

private:
    void buildStatistics();

    std::string statString;
};

/// The developer panel's list of every camera with a switch for each.
class DevGUIMenuRendering : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

/// The developer panel's page of data that the server can refresh on request.
class DevGUIMenuRefreshableData : public DevGUIMenu {
public:
    static void resetStaticClassData() {}

protected:
    void drawGuts() override;
};

} // namespace casino
