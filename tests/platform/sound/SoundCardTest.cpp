#include "platform/sound/SoundCard.h"
#include "platform/sound/SoundClip.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

constexpr int mixRate = 44100;

/// A sound card on a device that plays into memory, in floating point, so that a mix that goes past full scale shows by
/// how far rather than being cut off.
class MixedSound {
public:
    MixedSound()
    {
        const auto openLoopback =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        device = openLoopback ? openLoopback(nullptr) : nullptr;
        if (!device || !render)
            return;
        // The card's own context, as it asks for one on a real device.
        List<ALCint> attributes = SoundCard::contextAttributes();
        attributes.insert(attributes.end(),
            {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, mixRate,
                0});
        ALCcontext* context = alcCreateContext(device, attributes.data());
        if (!context) {
            alcCloseDevice(device);
            device = nullptr;
            return;
        }
        card.emplace(device, context);
    }

    bool isOpen() const { return card.has_value(); }

    /// The loudest sample of the mix while these voices play for `seconds`, all handed to the card in one frame, as
    /// sounds that begin together are.
    float peakOf(const std::vector<SoundCard::Voice>& voices, float seconds)
    {
        synthesiseFirst(voices);
        card->play(List<SoundCard::Voice>(voices.begin(), voices.end()));
        const float peak = rendered(seconds);
        card->play({});
        rendered(0.05f);
        return peak;
    }

    /// Clips are synthesised on another thread and start only once they are, so each is played alone until it is
    /// heard.
    void synthesiseFirst(const std::vector<SoundCard::Voice>& voices)
    {
        for (const SoundCard::Voice& voice : voices) {
            SoundCard::Voice alone = voice;
            alone.playNumber = ++lastPlayNumber;
            for (int wait = 0; wait < 500 && rendered(0.01f) == 0; ++wait) {
                card->play({alone});
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            card->play({});
            rendered(0.05f);
        }
    }

    /// The loudest sample of what the card plays over the next `seconds`.
    float rendered(float seconds)
    {
        std::vector<float> mix(static_cast<size_t>(seconds * mixRate) * 2);
        render(device, mix.data(), static_cast<ALCsizei>(mix.size() / 2));
        float peak = 0;
        for (const float sample : mix)
            peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// Plays the voice until it is heard, as a scene's sound plays through, and ends it.
    void playThrough(const SoundCard::Voice& voice) { synthesiseFirst({voice}); }

    /// Plays it for one frame, as a sound cut short does.
    void playBriefly(const SoundCard::Voice& voice)
    {
        card->play({voice});
        card->play({});
    }

    float bufferedSeconds() const { return card->bufferedSeconds(); }
    int voicesSounding() const { return card->voicesSounding(); }
    void play(const std::vector<SoundCard::Voice>& voices) { card->play({voices.begin(), voices.end()}); }
    ALCint deviceFigure(ALCenum name) const
    {
        ALCint figure = -1;
        alcGetIntegerv(device, name, 1, &figure);
        return figure;
    }

    static SoundCard::Voice voice(int playNumber, const std::string& key)
    {
        return {.playNumber = playNumber,
            .clip = makeShared<SoundClip>(key, soundFamilyOf(key)),
            .position = 0,
            .volume = 1,
            .pitch = 1,
            .pan = 0,
            .loop = false};
    }

private:
    ALCdevice* device = nullptr;
    std::optional<SoundCard> card;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    int lastPlayNumber = 1000;
};

// Synthesised sounds of one family are alike wave for wave, so those that begin in one frame, as a reel's stop and the
// stop of a special symbol landing on it do, are mixed as one sound: five stops added up in step reached full scale.
TEST(SoundCardTest, SoundsOfAFamilyThatBeginTogetherAreNoLouderThanOneAndNeverClip)
{
    MixedSound sound;
    if (!sound.isOpen())
        GTEST_SKIP() << "this OpenAL cannot play into memory";
    const float one = sound.peakOf({MixedSound::voice(1, "reel_stop1")}, 0.3f);
    std::vector<SoundCard::Voice> fiveReels;
    for (int reel = 1; reel <= 5; ++reel)
        fiveReels.push_back(MixedSound::voice(10 + reel, "reel_stop" + std::to_string(reel)));
    const float five = sound.peakOf(fiveReels, 0.3f);
    EXPECT_GT(one, 0.2f);
    EXPECT_LE(five, one * 1.05f);
    EXPECT_LT(five, 1.0f);

    // Sounds of other families, or begun apart, keep their own loudness.
    const float stopAndWin =
        sound.peakOf({MixedSound::voice(20, "reel_stop1"), MixedSound::voice(21, "show_payline_base")}, 0.3f);
    EXPECT_GT(stopAndWin, one);
}

// Each scene that loads makes its clips anew, so the same sounds come back from new clips at every visit to a machine
// and every return to the lobby; each was synthesised and kept again, and the card grew by them for a whole session.
TEST(SoundCardTest, ASoundWhoseClipIsMadeAnewAtEachVisitIsSynthesisedAndKeptOnce)
{
    MixedSound sound;
    if (!sound.isOpen())
        GTEST_SKIP() << "this OpenAL cannot play into memory";
    const std::vector<std::string> keys{"reel_stop1", "show_payline_base", "spin_button"};
    float oneVisit = 0;
    int playNumber = 0;
    for (int visit = 0; visit < 20; ++visit) {
        for (const std::string& key : keys)
            sound.playThrough(MixedSound::voice(++playNumber, key));
        if (visit == 0)
            oneVisit = sound.bufferedSeconds();
    }
    EXPECT_GT(oneVisit, 0);
    EXPECT_FLOAT_EQ(sound.bufferedSeconds(), oneVisit);
}

// Every machine brings sounds of its own: past its limit the card lets go of those played longest ago.
TEST(SoundCardTest, ALongSessionsSoundsStayWithinTheCardsLimit)
{
    MixedSound sound;
    if (!sound.isOpen())
        GTEST_SKIP() << "this OpenAL cannot play into memory";
    constexpr float seconds = 5;
    const Samples quiet(static_cast<size_t>(seconds * sampleRate));
    float most = 0;
    for (int clip = 0; clip < 60; ++clip) {
        sound.playBriefly({.playNumber = clip + 1,
            .clip = makeShared<SoundClip>("recorded_" + std::to_string(clip), quiet),
            .position = 0,
            .volume = 1,
            .pitch = 1,
            .pan = 0,
            .loop = false});
        most = std::max(most, sound.bufferedSeconds());
    }
    EXPECT_LE(most, SoundCard::bufferedSecondsLimit + seconds);
    EXPECT_GE(sound.bufferedSeconds(), SoundCard::bufferedSecondsLimit - seconds);
}

// The mixer sets aside room for each voice and each send to an effect that the context asks for. The game plays only
// mono sounds and no effects; more sounds than its voices at once wait for one to end, with no error from the library.
TEST(SoundCardTest, ItsContextHasNoStereoVoicesNorSendsAndItStartsNoMoreThanItsVoices)
{
    MixedSound sound;
    if (!sound.isOpen())
        GTEST_SKIP() << "this OpenAL cannot play into memory";
    EXPECT_EQ(sound.deviceFigure(ALC_STEREO_SOURCES), 0);
    EXPECT_EQ(sound.deviceFigure(ALC_MAX_AUXILIARY_SENDS), 0);
    // Some versions of the library keep a floor of their own under the number asked for.
    EXPECT_GE(sound.deviceFigure(ALC_MONO_SOURCES), SoundCard::mostVoices);

    const Samples hum(sampleRate, 1000);
    std::vector<SoundCard::Voice> voices;
    for (int playNumber = 1; playNumber <= SoundCard::mostVoices + 8; ++playNumber) {
        voices.push_back({.playNumber = playNumber,
            .clip = makeShared<SoundClip>("recorded_" + std::to_string(playNumber), hum),
            .position = 0,
            .volume = 0.01f,
            .pitch = 1,
            .pan = 0,
            .loop = true});
    }
    sound.play(voices);
    EXPECT_EQ(sound.voicesSounding(), SoundCard::mostVoices);
    EXPECT_GT(sound.rendered(0.05f), 0);

    // As the first eight end, the eight that waited begin.
    voices.erase(voices.begin(), voices.begin() + 8);
    sound.play(voices);
    EXPECT_EQ(sound.voicesSounding(), SoundCard::mostVoices);
    EXPECT_EQ(alGetError(), AL_NO_ERROR);
    sound.play({});
    EXPECT_EQ(sound.voicesSounding(), 0);
}

/// What the library below the sound library writes to the terminal when asked for a device that does not exist: a
/// line of its own, unless it has been quietened. Empty where that library is not loaded.
std::string lowerLibraryComplaint()
{
    using OpenDevice = int (*)(void** device, const char* name, int stream, int mode);
    const auto openDevice = reinterpret_cast<OpenDevice>(dlsym(RTLD_DEFAULT, "snd_pcm_open"));
    if (!openDevice)
        return "";
    testing::internal::CaptureStderr();
    void* device = nullptr;
    EXPECT_NE(openDevice(&device, "no_such_device", 0, 0), 0);
    return testing::internal::GetCapturedStderr();
}

/// Puts back the log level and the lower library's own way of complaining, as they were before the test.
class SoundLibraryLogs : public testing::Test {
protected:
    void SetUp() override
    {
        if (const char* level = std::getenv(variable))
            userLevel = level;
        restoreHandler();
        unsetenv(variable);
    }

    void TearDown() override
    {
        restoreHandler();
        if (userLevel)
            setenv(variable, userLevel->c_str(), 1);
        else
            unsetenv(variable);
    }

    static void restoreHandler()
    {
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
            reinterpret_cast<int (*)(Handler)>(setHandler)(nullptr);
    }

    static constexpr const char* variable = "ALSOFT_LOGLEVEL";
    std::optional<std::string> userLevel;
};

TEST_F(SoundLibraryLogs, AreQuietUnlessTheUserAsksForThem)
{
    if (lowerLibraryComplaint().find("no_such_device") == std::string::npos)
        GTEST_SKIP() << "the lower sound library is not loaded, or says nothing of a missing device";

    SoundCard::open();
    EXPECT_STREQ(std::getenv(variable), "0");
    EXPECT_EQ(lowerLibraryComplaint(), "");

    restoreHandler();
    setenv(variable, "3", 1);
    SoundCard::open();
    EXPECT_STREQ(std::getenv(variable), "3");
    EXPECT_NE(lowerLibraryComplaint().find("no_such_device"), std::string::npos);
}

} // namespace
} // namespace platform
