#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/engine/System.h"

#include <memory>
#include <string>

namespace platform {

class SoundCard;
class SoundSource;

/// Passes what the sources play on to the sound card, if there is one, and keeps a record of it.
class Sounds : public System {
public:
    /// Only the latest plays are remembered.
    static constexpr int recordLength = 1000;

    static Sounds& instance();

    Sounds();
    ~Sounds() override;

    /// The names of the clips that were played, oldest first.
    const List<std::string>& played() const { return m_played; }
    void clearPlayed() { m_played.clear(); }

    void endFrame() override;

    float masterVolume = 1;

private:
    friend class SoundSource;

    struct Play {
        Ref<SoundSource> source;
        int number;
    };

    /// Gives the new play's number.
    int begin(const Ref<SoundSource>& source);

    std::unique_ptr<SoundCard> card;
    List<Play> plays;
    List<std::string> m_played;
    int lastPlayNumber = 0;
};

} // namespace platform
