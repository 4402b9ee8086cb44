/*
 * Turns the playlist entries set on a scene component into PlaylistInfo records. While the
 * component is being created, each entry's keys are checked against AudioInfo and the playlists
 * that still have tracks are added; onStart then destroys the component, its entries having been
 * handed over.
 */
#include "media/audio/AudioLibrary.h"

#include "media/audio/AudioInfo.h"
#include "media/audio/PlaylistInfo.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(AudioLibrary, RuxoCoroutineBehaviour);

void PlaylistInfoLibEntry::describe(Description<PlaylistInfoLibEntry>& type)
{
    type.field("keyName", &PlaylistInfoLibEntry::keyName)
        .field("audioKeys", &PlaylistInfoLibEntry::audioKeys)
        .field("randomStartTrack", &PlaylistInfoLibEntry::randomStartTrack)
        .field("shuffleTracks", &PlaylistInfoLibEntry::shuffleTracks);
}

void AudioLibrary::describe(Description<AudioLibrary>& type)
{
    type.field("playlistInfoItems", &AudioLibrary::playlistInfoItems);
}

void AudioLibrary::onCreate()
{
    for (const PlaylistInfoLibEntry& item : playlistInfoItems) {
        List<std::string> tracks;
        for (const std::string& key : item.audioKeys) {
            // findOrDerive also accepts an unlisted key that it can make an entry for, so a key is
            // dropped only when both ways fail. The tracks that remain keep their order.
            if (AudioInfo::findOrDerive(key))
                tracks.push_back(key);
            else
                logWarning("Missing AudioInfo instance for key: " + key);
        }

        if (tracks.empty())
            logWarning("No valid AudioInfo samples to create PlaylistInfo with key: " + item.keyName);
        else
            PlaylistInfo::add(item.keyName, tracks, item.randomStartTrack, item.shuffleTracks);
    }
}

void AudioLibrary::onStart()
{
    destroy(Ref<Component>(this));
}

} // namespace casino
