#pragma once

#include "platform/base/Handles.h"
#include "platform/sound/Samples.h"
#include "platform/sound/SoundFamily.h"

#include <string>
#include <string_view>

namespace platform {

/// A sound of known length: a recording, or a recipe that is synthesised only when a sound card is to play it.
class SoundClip : public Counted {
public:
    /// The clip of a resource path such as "Sounds/common/reel_stop": the ".wav" file there, else a synthesised one.
    /// That is of the family which its folder is named after ("Sounds/music/..."), else of its name's family.
    static Shared<SoundClip> load(const std::string& path);

    /// A file that cannot be read gives a logged error and a placeholder.
    static Shared<SoundClip> fromWave(std::string name, std::string_view bytes);

    SoundClip(std::string name, SoundFamily family);
    SoundClip(std::string name, Samples recording);

    const std::string& name() const { return m_name; }
    SoundFamily family() const { return m_family; }
    float length() const;

    /// Empty for a synthesised clip.
    const Samples& recording() const { return m_recording; }

private:
    std::string m_name;
    SoundFamily m_family;
    Samples m_recording;
};

} // namespace platform
