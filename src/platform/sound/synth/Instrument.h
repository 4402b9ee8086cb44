#pragma once

#include <array>

namespace platform::synth {

/// One sine wave of an instrument's tone.
struct Overtone {
    float ratio = 0;
    float level = 0;
    /// The seconds in which it dies away to about a third.
    float decay = 1;
};

/// A tone colour: a few overtones under one envelope.
struct Instrument {
    float attack;
    float release;
    std::array<Overtone, 5> overtones;
};

inline constexpr Instrument bell{
    0.002f, 0.15f, {{{1, 1, 0.35f}, {2, 0.3f, 0.2f}, {3, 0.1f, 0.1f}, {5.4f, 0.05f, 0.04f}}}};
inline constexpr Instrument marimba{0.002f, 0.06f, {{{1, 1, 0.16f}, {4, 0.25f, 0.035f}, {9.2f, 0.04f, 0.012f}}}};
inline constexpr Instrument woodBlock{0.001f, 0.02f, {{{1, 1, 0.02f}, {2.3f, 0.35f, 0.008f}}}};
inline constexpr Instrument keys{
    0.004f, 0.12f, {{{1, 1, 0.7f}, {2, 0.35f, 0.35f}, {3, 0.12f, 0.18f}, {4, 0.05f, 0.1f}}}};
inline constexpr Instrument harp{
    0.003f, 0.2f, {{{1, 1, 0.4f}, {2, 0.5f, 0.16f}, {3, 0.25f, 0.09f}, {5, 0.08f, 0.05f}}}};
inline constexpr Instrument bass{0.006f, 0.06f, {{{1, 1, 0.6f}, {2, 0.55f, 0.3f}, {3, 0.25f, 0.15f}}}};
inline constexpr Instrument brass{
    0.025f, 0.12f, {{{1, 1, 2}, {2, 0.6f, 1.5f}, {3, 0.4f, 1}, {4, 0.22f, 0.6f}, {5, 0.12f, 0.4f}}}};
// The slightly sharp twin makes the tone shimmer like several players.
inline constexpr Instrument pad{0.18f, 0.3f, {{{1, 1, 6}, {1.004f, 0.5f, 6}, {2, 0.2f, 4}}}};

} // namespace platform::synth
