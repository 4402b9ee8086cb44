#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

struct PlaylistInfoLibEntry {
    static void describe(Description<PlaylistInfoLibEntry>& type);

    std::string keyName;
    List<std::string> audioKeys;
    bool randomStartTrack = true;
    bool shuffleTracks = true;
};

/// Adds a scene's own playlists to the server's, and then removes itself.
class AudioLibrary : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<AudioLibrary>& type);

protected:
    void onCreate() override;
    void onStart() override;

private:
    List<PlaylistInfoLibEntry> playlistInfoItems;
};

} // namespace casino
