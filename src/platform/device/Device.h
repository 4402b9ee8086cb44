#pragma once

#include "platform/base/List.h"

#include <string>

namespace platform {

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

/// What the renderer can do, as reports describe it.
struct GraphicsFacts {
    std::string name = "Generic renderer";
    std::string type = "2D";
    std::string version = "1.0";
    std::string vendor = "Unknown";
    int id = 0;
    int memoryMegabytes = 512;
    int shaderLevel = 30;
    int maxTextureSize = 4096;
    int renderTargetCount = 1;
    bool isMultiThreaded = false;
    bool hasRenderTextures = false;
    bool hasImageEffects = false;
    bool hasShadows = false;
    List<std::string> textureFormats = {"RGB24", "RGB565", "Alpha8"};
};

/// The machine that the app runs on.
struct DeviceFacts {
    std::string model;
    std::string manufacturer;
    std::string name;
    /// The same on every start, and different for every installation.
    std::string uniqueId;
    /// Empty on a device without an advertising service.
    std::string advertisingId;
    bool limitsAdTracking = false;
    std::string carrierName;

    /// The system's numbers for the mobile network's technology, and for a network that is neither mobile nor Wi-Fi.
    int mobileNetworkType = 0;
    int otherNetworkType = 0;
    std::string operatingSystem;
    /// The app is built for phones and tablets, whose services the platform stands in for.
    std::string platformName = "Android";
    std::string type = "Handheld";
    /// The English name of the user's language, and a code such as "en_US".
    std::string language;
    std::string localeCode;
    std::string processorType;
    int processorCount = 1;
    int memoryMegabytes = 0;
    /// True only inside an authoring tool, where nothing is reported to the servers.
    bool isDevelopmentHost = false;
    GraphicsFacts graphics;
};

/// Facts about the device, its connection and the app's folders on it.
class Device {
public:
    /// Read from the machine on first use. Tests change the fields to pose as another device.
    static DeviceFacts& facts();

    static std::string model() { return facts().model; }
    static std::string uniqueId() { return facts().uniqueId; }
    static int memoryMegabytes() { return facts().memoryMegabytes; }
    static bool isDevelopmentHost() { return facts().isDevelopmentHost; }

    /// While this is NotReachable, every web request fails.
    static Reachability reachability();
    static void setReachability(Reachability reachability);

    /// For files that must survive, and for files that can be fetched again. They end without a "/", and are empty if
    /// they cannot be made.
    static std::string filesFolder();
    static std::string cacheFolder();

    /// Hands memory that the app has freed back to the system.
    static void releaseFreeMemory();
    /// The same once the app has freed a MiB or more since memory was last handed back, which a machine's bonus games,
    /// its wins and their pictures do between the scene changes and dialogs that hand it back. True if it did.
    static bool releaseFreeMemoryIfMuchWasFreed();
    /// Has every large block, such as a picture's pixels or a page of them, mapped on its own, so that freeing it
    /// hands it back to the system at once.
    static void returnLargeBlocksWhenFreed();
    /// The most allocator arenas that the threads share, the first thread's among them.
    static constexpr int sharedArenas = 3;
    /// Has all threads allocate from at most `sharedArenas` arenas, where each would otherwise make one of its own.
    static void shareFewArenasAmongThreads();

    /// Forgets the facts and whatever a test has set.
    static void reset();
};

} // namespace platform
