/*
 * Keeps the running plays and, at each endFrame(), hands the sound card one full list of the
 * voices to be heard. begin() enters a play under a fresh number, and endFrame() prunes the list
 * before it builds voices from it. Without a card the pruning and the record of names go on all
 * the same.
 */
#include "platform/sound/Sounds.h"

#include "platform/engine/Engine.h"
#include "platform/sound/SoundCard.h"
#include "platform/sound/SoundClip.h"
#include "platform/sound/SoundSource.h"

#include <cmath>

namespace platform {

REGISTER_SYSTEM(Sounds);

Sounds& Sounds::instance()
{
    return Engine::system<Sounds>();
}

Sounds::Sounds()
    : card(Engine::current().options().headless ? nullptr : SoundCard::open())
{
}

Sounds::~Sounds() = default;

int Sounds::begin(const Ref<SoundSource>& source)
{
    if (m_played.count() == recordLength)
        m_played.removeAt(0);
    m_played.push_back(source->clip->name());
    plays.push_back({source, ++lastPlayNumber});
    return lastPlayNumber;
}

void Sounds::endFrame()
{
    // A source played again has a new number, so its older entry goes and it is not heard twice.
    std::erase_if(plays, [](const Play& play) {
        return !play.source || play.source->playNumber != play.number || !play.source->isPlaying();
    });
    if (!card)
        return;

    List<SoundCard::Voice> voices;
    for (const auto& [source, number] : plays) {
        if (source->isDelayed())
            continue;
        voices.push_back({
            .playNumber = number,
            .clip = source->clip,
            .position = source->time(),
            .volume = source->audibleVolume() * masterVolume,
            .pitch = std::abs(source->pitch()),
            .pan = source->pan,
            .loop = source->loop(),
        });
    }
    card->play(voices);
}

} // namespace platform
