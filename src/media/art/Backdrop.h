#pragma once

#include "core/Prelude.h"

#include <map>

namespace platform {
class DataNode;
} // namespace platform

namespace casino {

/// What a machine's backdrop shows behind its reels: its scene (`Scenery`) in front of a sky drawn from a few layers,
/// the sky's colours, the light in it and what drifts in its air, each chosen by rule (`CabinetLook`), so that two
/// machines of one scene stand before different skies. Its texture is painted from those layers when first drawn,
/// so that no machine keeps a picture of its own on disk.
class Backdrop {
public:
    /// One way of drawing a scene's sky.
    struct Look {
        std::string sky;
        std::string light;
        std::string air;
    };

    /// The lights and airs that suit a scene, so that a caller that weighs many of its looks reads them once.
    struct Choices {
        List<std::string> lights;
        List<std::string> airs;
        /// The lights that each sky takes, where it does not take every one: a night sky has no sun.
        std::map<std::string, List<std::string>> lightsOfSkies;

        int looks() const;
        Look lookAt(int index) const;
        /// Whether the look's light belongs in its sky.
        bool suits(int index) const;
    };

    static Choices choicesOf(const std::string& scene);

    /// Everything that the painter can draw, in order.
    static const List<std::string>& skies();
    static const List<std::string>& lights();
    static const List<std::string>& airs();

    /// How many looks a scene has, all different: every sky with each of the lights and airs that suit the scene.
    static int looks(const std::string& scene);

    /// The look of that number: the skies, the scene's lights and its airs each counted round from it, so that looks
    /// next to each other differ in all three.
    static Look lookAt(const std::string& scene, int index);

    /// The texture of a scene before a look, without the colours that follow it: "backdrops/hills-dusk-sun-clouds",
    /// and "-mirrored" for the scene turned left to right.
    static std::string nameOf(const std::string& scene, int look, bool mirrored);

    /// The sky, light and air that the words of the theme's title ask for (`themes/backdrops`), each empty where they
    /// ask for none.
    static Look askedBy(const platform::DataNode& theme);

    /// How many of what was asked for the look has, so that a night's title gets a night sky and a reef's its gulls
    /// where one is free.
    static int fitOf(const Look& asked, const Choices& choices, int look);
};

} // namespace casino
