#include "platform/sound/SoundCard.h"
#include "platform/sound/SoundClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <dlfcn.h>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

constexpr int mixRate = 44100;

/// A sound card that plays into memory, in floating point, so that a mix shows how loud it is.
class MixedSound {
public:
    /// The loudest sample of the mix while these voices play for `seconds`, all handed to the card in one frame, as
    /// sounds that begin together are.
    float peakOf(const std::vector<SoundCard::Voice>& voices, float seconds)
    {
        synthesiseFirst(voices);
        card.play(List<SoundCard::Voice>(voices.begin(), voices.end()));
        const float peak = rendered(seconds);
        card.play({});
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
                card.play({alone});
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            card.play({});
            rendered(0.05f);
        }
    }

    /// The loudest sample of what the card plays over the next `seconds`.
    float rendered(float seconds)
    {
        std::vector<float> mix(static_cast<size_t>(seconds * mixRate) * 2);
        card.render(mix.data(), static_cast<int>(mix.size() / 2));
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
        card.play({voice});
        card.play({});
    }

    float bufferedSeconds() const { return card.bufferedSeconds(); }
    int voicesSounding() const { return card.voicesSounding(); }
    void play(const std::vector<SoundCard::Voice>& voices) { card.play({voices.begin(), voices.end()}); }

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
    SoundCard card{mixRate};
    int lastPlayNumber = 1000;
};

// Synthesised sounds of one family are alike wave for wave, so those that begin in one frame, as a reel's stop and the
// stop of a special symbol landing on it do, are mixed as one sound: five stops added up in step reached full scale.
TEST(SoundCardTest, SoundsOfAFamilyThatBeginTogetherAreNoLouderThanOneAndNeverClip)
{
    MixedSound sound;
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
        // The device mixes the block in which it fades out, after which the card may let it go.
        sound.rendered(0.03f);
        most = std::max(most, sound.bufferedSeconds());
    }
    EXPECT_LE(most, SoundCard::bufferedSecondsLimit + seconds);
    EXPECT_GE(sound.bufferedSeconds(), SoundCard::bufferedSecondsLimit - seconds);
}

// A sound the game has ended fades out over the mixer's next block, reading its samples until then: a card past its
// limit keeps them for that block, where it let them go at once and the mixer's thread read freed memory.
TEST(SoundCardTest, ASoundPastTheLimitIsKeptUntilItHasFadedOut)
{
    MixedSound sound;
    constexpr float seconds = SoundCard::bufferedSecondsLimit + 10;
    sound.playBriefly({.playNumber = 1,
        .clip = makeShared<SoundClip>("recorded_long", Samples(static_cast<size_t>(seconds * sampleRate), 8192)),
        .position = 0,
        .volume = 1,
        .pitch = 1,
        .pan = 0,
        .loop = false});
    EXPECT_FLOAT_EQ(sound.bufferedSeconds(), seconds);
    EXPECT_GT(sound.rendered(0.05f), 0);
    sound.play({});
    EXPECT_EQ(sound.bufferedSeconds(), 0);
}

// The device's thread takes the card's lock for each block, so the card frees what it lets go once the lock is
// released: a tune freed under it held the next block up for as long as the memory took to go back.
TEST(SoundCardTest, ASoundLetGoIsFreedWithoutHoldingUpTheDevice)
{
    class WatchedClip : public SoundClip {
    public:
        WatchedClip(Samples samples, std::function<void()> freed)
            : SoundClip("recorded_watched", std::move(samples))
            , freed(std::move(freed))
        {
        }
        ~WatchedClip() override { freed(); }

    private:
        std::function<void()> freed;
    };

    SoundCard card{mixRate};
    std::thread device;
    std::optional<bool> deviceWaited;
    const auto block = [&card] {
        std::vector<float> mix(2 * 1024);
        card.render(mix.data(), 1024);
    };
    const auto playTheDevice = [&] {
        std::packaged_task<void()> mixing(block);
        std::future<void> mixed = mixing.get_future();
        device = std::thread(std::move(mixing));
        deviceWaited = mixed.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout;
    };
    constexpr float seconds = SoundCard::bufferedSecondsLimit + 10;
    card.play({{.playNumber = 1,
        .clip = makeShared<WatchedClip>(Samples(static_cast<size_t>(seconds * sampleRate), 8192), playTheDevice),
        .position = 0,
        .volume = 1,
        .pitch = 1,
        .pan = 0,
        .loop = false}});
    block();
    card.play({});
    block();
    card.play({});
    ASSERT_TRUE(deviceWaited.has_value());
    device.join();
    EXPECT_FALSE(*deviceWaited);
    EXPECT_EQ(card.bufferedSeconds(), 0);
}

// The sounds were balanced for a middle at 0.59 of a sample on each side, which the card keeps on its equal-power
// mixer by turning every sound down; at a side a sound is heard at that level.
TEST(SoundCardTest, ASoundInTheMiddleIsHeardAtTheLevelTheSoundsWereBalancedFor)
{
    for (const auto& [pan, heard] : {std::pair{0.0f, 0.59f}, std::pair{-1.0f, SoundCard::level}}) {
        SCOPED_TRACE(pan);
        MixedSound sound;
        sound.play({{.playNumber = 1,
            .clip = makeShared<SoundClip>("recorded_half", Samples(sampleRate, 16384)),
            .position = 0,
            .volume = 1,
            .pitch = 1,
            .pan = pan,
            .loop = false}});
        EXPECT_NEAR(sound.rendered(0.1f), 0.5f * heard, 0.001f);
    }
}

// A sound let go past the limit is synthesised anew when it plays again, and sounds as it did.
TEST(SoundCardTest, ASoundLetGoIsMadeAgainWhenItNextPlays)
{
    MixedSound sound;
    const float first = sound.peakOf({MixedSound::voice(1, "show_payline_base")}, 0.5f);
    constexpr float chimeSeconds = 0.6f;
    const int chimes = static_cast<int>(SoundCard::bufferedSecondsLimit / chimeSeconds) + 2;
    for (int chime = 0; chime < chimes; ++chime)
        sound.playThrough(MixedSound::voice(100 + chime, "chime_" + std::to_string(chime)));
    EXPECT_LE(sound.bufferedSeconds(), SoundCard::bufferedSecondsLimit + chimeSeconds);

    // Let go, it is synthesised again before it is heard, so the frame that asks for it first is silent; one kept
    // would sound at once.
    sound.play({MixedSound::voice(3, "show_payline_base")});
    EXPECT_EQ(sound.rendered(0.05f), 0);
    sound.play({});
    EXPECT_GT(first, 0.1f);
    EXPECT_EQ(sound.peakOf({MixedSound::voice(2, "show_payline_base")}, 0.5f), first);
}

// More sounds than the card's voices at once wait for one to end, and start where they should be by then.
TEST(SoundCardTest, ItStartsNoMoreThanItsVoicesAndThoseThatWaitedBeginAsOthersEnd)
{
    MixedSound sound;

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
    sound.play({});
    EXPECT_EQ(sound.voicesSounding(), 0);
}

// The game's clock and the card's can differ by a block of sound: a clip that has ended on the card while the game
// still lists it is over, and does not start again.
TEST(SoundCardTest, AClipThatHasEndedStaysEndedWhileTheGameStillListsIt)
{
    MixedSound sound;
    const SoundCard::Voice blip{.playNumber = 1,
        .clip = makeShared<SoundClip>("recorded_blip", Samples(sampleRate / 10, 8000)),
        .position = 0,
        .volume = 1,
        .pitch = 1,
        .pan = 0,
        .loop = false};
    sound.play({blip});
    EXPECT_GT(sound.rendered(0.2f), 0.1f);
    EXPECT_EQ(sound.voicesSounding(), 0);
    sound.play({blip});
    EXPECT_EQ(sound.rendered(0.1f), 0);

    // The same clip played anew is heard again.
    SoundCard::Voice again = blip;
    again.playNumber = 2;
    sound.play({again});
    EXPECT_GT(sound.rendered(0.1f), 0.1f);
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

    static constexpr const char* variable = "SDL_AUDIODRIVER";
    std::optional<std::string> userLevel;
};

TEST_F(SoundLibraryLogs, AreQuietUnlessTheUserAsksForThem)
{
    if (lowerLibraryComplaint().find("no_such_device") == std::string::npos)
        GTEST_SKIP() << "the lower sound library is not loaded, or says nothing of a missing device";

    SoundCard::open();
    EXPECT_EQ(lowerLibraryComplaint(), "");

    restoreHandler();
    setenv(variable, "dummy", 1);
    EXPECT_NE(SoundCard::open(), nullptr);
    EXPECT_NE(lowerLibraryComplaint().find("no_such_device"), std::string::npos);
}

} // namespace
} // namespace platform
