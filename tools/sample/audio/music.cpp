/*
 * Synthesises each piece from its chord table and writes it as a stereo WAV file. Perform sizes a
 * Loop to the exact length of the chords, PlayChord mixes pad, bass, arpeggio and melody into it,
 * and echoes and a final level follow. Loop is a circular buffer: whatever rings past the end
 * wraps round to the beginning, so the file can repeat without a cut. Notes may be added in any
 * order because they are summed, but echoes must follow the notes and normalising must come last.
 */
#include "sample/audio/music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "sample/audio/wav.h"

namespace corvane::sample {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr int BeatsPerChord = 8;
// Negative because 0 is a valid arpeggio index. It marks silence in both Arpeggio and Melody.
constexpr int Rest = -1;
constexpr float PeakLevel = 0.45f;

// Notes are MIDI numbers: 60 is middle C.
struct Chord {
    int Bass;
    std::array<int, 4> Notes;
    // A note for every second beat.
    std::array<int, 4> Melody;
};

struct Piece {
    const char* File;
    // Sets the length of the file: 72 beats a minute with six chords gives 6 * 8 * 60 / 72 = 40
    // seconds.
    double BeatsPerMinute;
    // Which note of the chord sounds on each half beat of a bar.
    std::array<int, 8> Arpeggio;
    int BassNotesPerChord;
    std::vector<Chord> Chords;
};

struct Instrument {
    // The strength of the first, second, ... harmonic. The higher ones die away sooner.
    std::array<double, 4> Harmonics;
    // Attack and Release are in seconds and must be above zero, as both are divisors in Play.
    // DecayRate is per second, and 0 holds the note at full strength.
    double Attack;
    double DecayRate;
    double Release;
};

constexpr Instrument Pad{{1, 0.3, 0.12, 0.04}, 1.8, 0, 2.4};
constexpr Instrument Keys{{1, 0.35, 0.1, 0.06}, 0.008, 2.2, 0.9};
constexpr Instrument Bell{{1, 0.08, 0, 0.1}, 0.012, 0.9, 1.6};
constexpr Instrument Bass{{1, 0.35, 0.08, 0}, 0.03, 0.4, 0.4};

// What rings on beyond its end is heard at its start.
class Loop {
public:
    explicit Loop(double seconds) { track.Samples.resize(2 * FramesIn(seconds)); }

    // The side runs from 0, left, to 1, right. A note between two numbers is out of tune.
    void Play(const Instrument& instrument, double note, double start, double length, double level, double side) {
        // Note 69 is 440 Hz and twelve notes double it, so 57 gives 220 Hz. Fractions are allowed,
        // which the pads use.
        const double frequency = 440 * std::exp2((note - 69) / 12);
        // A quarter turn of sine and cosine keeps the total power equal wherever the note sits:
        // side 0.5 gives each channel about 0.71 of the level.
        const double left = level * std::cos(side * Turn / 4), right = level * std::sin(side * Turn / 4);
        const std::size_t first = FramesIn(start), count = FramesIn(length + instrument.Release);
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / track.SampleRate;
            const double decay = std::exp(-instrument.DecayRate * time);
            double value = 0, strength = 1, phase = 0;
            for (const double harmonic : instrument.Harmonics) {
                // Both running values build up over the loop: the nth harmonic gets n times the
                // base phase and the decay to the nth power. A harmonic of strength 0 must
                // therefore stay in the array to keep the later ones in place.
                value += harmonic * (strength *= decay) * std::sin(phase += Turn * frequency * time);
            }
            // The second factor stays at 1 until length has passed, then falls to 0 over Release.
            // A note thus sounds for length plus Release in all.
            value *= Swell(time / instrument.Attack) * Swell(1 - (time - length) / instrument.Release);
            At(first + i, 0) += static_cast<float>(left * value);
            At(first + i, 1) += static_cast<float>(right * value);
        }
    }

    // Repeats everything later and softer, from the other side.
    void Echo(double delay, float level) {
        // Reading from a copy keeps the echo from feeding on itself. The samples are interleaved,
        // so i / 2 is the frame and 1 - i % 2 the opposite channel.
        const std::vector<float> dry = track.Samples;
        const std::size_t offset = FramesIn(delay);
        for (std::size_t i = 0; i < dry.size(); ++i) At(i / 2 + offset, 1 - i % 2) += level * dry[i];
    }

    // Gives the samples away, so the Loop is finished afterwards. The track must not be silent,
    // since its peak is the divisor.
    Track Normalized() && {
        const auto [lowest, highest] = std::ranges::minmax(track.Samples);
        for (float& sample : track.Samples) sample *= PeakLevel / std::max(-lowest, highest);
        return std::move(track);
    }

private:
    static double Swell(double ratio) {
        // Clamping lets callers pass times outside the fade. The curve is flat at both ends, which
        // avoids clicks; 0.25 gives about 0.16.
        ratio = std::clamp(ratio, 0.0, 1.0);
        return ratio * ratio * (3 - 2 * ratio);
    }

    std::size_t FramesIn(double seconds) const { return static_cast<std::size_t>(seconds * track.SampleRate); }
    // The buffer holds whole stereo frames, so wrapping never swaps left and right.
    float& At(std::size_t frame, std::size_t side) { return track.Samples[(2 * frame + side) % track.Samples.size()]; }

    Track track{.Channels = 2};
};

void PlayChord(Loop& loop, const Piece& piece, const Chord& chord, double start, double beat) {
    const double length = BeatsPerChord * beat;
    for (const int note : chord.Notes) {
        // The two copies are 0.08 of a semitone apart, about 1 Hz at 220 Hz, and sit on opposite
        // sides for a slow, wide shimmer. Release outlasts the second cut from the length by 1.4
        // seconds, which blends one chord into the next.
        loop.Play(Pad, note - 0.04, start, length - 1, 0.13, 0.15);
        loop.Play(Pad, note + 0.04, start, length - 1, 0.13, 0.85);
    }
    const double bassStep = length / piece.BassNotesPerChord;
    for (int i = 0; i < piece.BassNotesPerChord; ++i) {
        // Taking Release off the step makes each bass note fall silent just as the next begins.
        loop.Play(Bass, chord.Bass, start + i * bassStep, bassStep - Bass.Release, 0.42, 0.5);
    }
    for (int i = 0; i < 2 * BeatsPerChord; ++i) {
        const int index = piece.Arpeggio[i % piece.Arpeggio.size()];
        if (index == Rest) continue;
        loop.Play(Keys, chord.Notes[index] + 12, start + i * beat / 2, beat, i % 2 ? 0.17 : 0.24, 0.3 + 0.13 * index);
    }
    // The counter advances on rests too, so later notes keep their beat.
    for (int i = 0; const int note : chord.Melody) {
        if (note != Rest) loop.Play(Bell, note, start + 2 * i * beat, 2 * beat, 0.36, 0.5);
        ++i;
    }
}

Track Perform(const Piece& piece) {
    const double beat = 60 / piece.BeatsPerMinute;
    Loop loop(static_cast<double>(piece.Chords.size()) * BeatsPerChord * beat);
    for (int i = 0; const Chord& chord : piece.Chords) PlayChord(loop, piece, chord, i++ * BeatsPerChord * beat, beat);
    loop.Echo(0.75 * beat, 0.3f);
    // Each call also repeats the echoes already present, so these three short delays thicken the
    // sound into a small room.
    for (const double reflection : {0.043, 0.097, 0.181}) loop.Echo(reflection, 0.2f);
    return std::move(loop).Normalized();
}

std::vector<Piece> Pieces() {
    // clang-format off
    return {
        {"first-light.wav", 72, {0, Rest, 2, 1, Rest, 3, 2, Rest}, 1, {
            {38, {54, 57, 61, 64}, {78, Rest, 76, 81}},      // D major 9
            {47, {54, 57, 59, 62}, {78, Rest, 74, Rest}},    // B minor 7
            {43, {54, 57, 59, 62}, {71, 74, 78, 81}},        // G major 9
            {42, {52, 57, 61, 64}, {76, Rest, 73, Rest}},    // F sharp minor 7
            {40, {55, 59, 62, 66}, {74, Rest, 79, 78}},      // E minor 9
            {45, {52, 57, 59, 62}, {76, Rest, Rest, Rest}},  // A suspended
        }},
        {"night-drive.wav", 96, {0, 2, 3, 2, 1, 2, 3, 1}, 4, {
            {45, {55, 60, 64, 67}, {Rest, Rest, Rest, Rest}},  // A minor 7
            {41, {57, 60, 64, 67}, {Rest, Rest, Rest, 79}},    // F major 9
            {36, {55, 60, 62, 64}, {76, Rest, Rest, Rest}},    // C added 9
            {43, {55, 59, 62, 64}, {74, Rest, 76, 79}},        // G 6
            {45, {55, 60, 64, 67}, {81, Rest, 79, 76}},        // A minor 7
            {41, {57, 60, 64, 67}, {84, Rest, 81, Rest}},      // F major 9
            {38, {53, 57, 60, 64}, {77, 76, 74, Rest}},        // D minor 9
            {40, {55, 59, 62, 64}, {76, Rest, Rest, Rest}},    // E minor 7
        }},
    };
    // clang-format on
}

}  // namespace

void WriteMusic(const std::filesystem::path& show) {
    for (const Piece& piece : Pieces()) WriteWav(show / "music" / piece.File, Perform(piece));
}

}  // namespace corvane::sample
