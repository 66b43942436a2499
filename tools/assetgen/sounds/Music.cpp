// The loops: a gentle title tune and a casino-floor groove, eight bars at
// 120 beats a minute (16 seconds), and the two bonus tunes, four bars each.
// Notes are laid out in beats and mixed with wrap-around, so the last bar
// runs into the first and the seam has no hole.
#include <vector>

#include "sounds/Instruments.h"
#include "sounds/SoundCatalog.h"
#include "sounds/Synth.h"

namespace lumora::assetgen {

namespace {

constexpr double kBpm = 120;
constexpr int kBeats = 32;
constexpr double kBeat = 60.0 / kBpm;

struct Note {
    double beat;
    double beats;
    int pitch;
};

using MakeVoice = instrument::Voice (*)(double hz, double length);

void play(Sound& song, MakeVoice voice, const std::vector<Note>& notes, double gain,
          int transpose = 0) {
    for (const Note& n : notes) {
        const double length = n.beats * kBeat;
        synth::add(song, n.beat * kBeat, length + instrument::kRelease,
                   voice(synth::noteHz(n.pitch + transpose), length), gain, true);
    }
}

void hit(Sound& song, double beat, const instrument::Voice& voice, double gain,
         double seconds = 0.4) {
    synth::add(song, beat * kBeat, seconds, voice, gain, true);
}

void chordsOn(std::vector<Note>& out, double beat, double beats, const std::vector<int>& chord) {
    for (const int p : chord) {
        out.push_back({beat, beats, p});
    }
}

// The music sits two units under the effects, so a sound is heard over it.
constexpr double kMusicLufs = -20.0;
constexpr double kCeilingDb = -1.0;

// No fades: the mix is continuous across the loop point, and a fade at the
// ends would be a dip in every repeat (the player fades the first start in).
Sound finishLoop(Sound song) {
    removeLoopDc(song);
    normaliseLoudness(song, kMusicLufs, kCeilingDb);
    return song;
}

Sound titleTheme() {
    Sound song(kBeats * kBeat);
    const std::vector<Note> melody{
        {0, 1, 76},    {1, 1, 79},      {2, 1.5, 84},  {3.5, 0.5, 83},  {4, 1, 81},  {5, 1, 76},
        {6, 1, 81},    {7, 1, 79},      {8, 1, 77},    {9, 1, 81},      {10, 1, 84}, {11, 1, 81},
        {12, 1.5, 79}, {13.5, 0.5, 77}, {14, 1, 76},   {15, 1, 74},     {16, 1, 76}, {17, 1, 79},
        {18, 1, 84},   {19, 1, 88},     {20, 1.5, 86}, {21.5, 0.5, 84}, {22, 2, 81}, {24, 1, 77},
        {25, 1, 81},   {26, 1, 79},     {27, 1, 83},   {28, 2.5, 84}};
    play(song, instrument::lead, melody, 0.30);
    // C | Am | F | G | C | Am | F G | C
    const std::vector<std::vector<int>> chords{{60, 64, 67}, {57, 60, 64}, {53, 57, 60},
                                               {55, 59, 62}, {60, 64, 67}, {57, 60, 64},
                                               {53, 57, 60}, {60, 64, 67}};
    const int roots[] = {48, 45, 41, 43, 48, 45, 41, 48};
    std::vector<Note> pads;
    std::vector<Note> bassLine;
    for (int bar = 0; bar < 8; ++bar) {
        const double b = bar * 4.0;
        if (bar == 6) {
            chordsOn(pads, b, 1.8, chords[6]);
            chordsOn(pads, b + 2, 1.8, {55, 59, 62});
            bassLine.push_back({b, 1.8, 41});
            bassLine.push_back({b + 2, 1.8, 43});
            continue;
        }
        chordsOn(pads, b, 1.8, chords[static_cast<std::size_t>(bar)]);
        // The last chord is held to the loop point and rings into the first bar.
        chordsOn(pads, b + 2, bar == 7 ? 2.0 : 1.8, chords[static_cast<std::size_t>(bar)]);
        bassLine.push_back({b, 1.5, roots[bar]});
        bassLine.push_back({b + 1.5, 0.5, roots[bar] + 12});
        bassLine.push_back({b + 2, bar == 7 ? 2.0 : 1.8, roots[bar] + 7});
    }
    play(song, instrument::electricPiano, pads, 0.09);
    play(song, instrument::bass, bassLine, 0.34);
    for (int beat = 0; beat < kBeats; ++beat) {
        if (beat % 2 == 0) {
            hit(song, beat, instrument::kick(), 0.26);
        } else {
            hit(song, beat, instrument::snare(100 + static_cast<std::uint32_t>(beat)), 0.12);
        }
        hit(song, beat, instrument::hat(0.03, 200 + static_cast<std::uint32_t>(beat)), 0.07, 0.15);
        hit(song, beat + 0.5, instrument::shaker(300 + static_cast<std::uint32_t>(beat)), 0.08,
            0.15);
    }
    return finishLoop(std::move(song));
}

Sound casinoGroove() {
    Sound song(kBeats * kBeat);
    // Am7 | D9 | Am7 | D9 | Fmaj7 | E7 | Am7 | E7
    const std::vector<std::vector<int>> chords{{57, 60, 64, 67}, {54, 57, 60, 64}, {57, 60, 64, 67},
                                               {54, 57, 60, 64}, {53, 57, 60, 64}, {56, 59, 62, 64},
                                               {57, 60, 64, 67}, {56, 59, 62, 64}};
    const int roots[] = {45, 38, 45, 38, 41, 40, 45, 40};
    // A syncopated bass figure: root, octave, fifth and seventh.
    const std::vector<Note> figure{{0, 0.5, 0},      {0.75, 0.25, 0}, {1.5, 0.25, 12}, {2, 0.5, 7},
                                   {2.75, 0.25, 10}, {3, 0.5, 12},    {3.5, 0.25, 7}};
    std::vector<Note> bassLine;
    std::vector<Note> stabs;
    for (int bar = 0; bar < 8; ++bar) {
        const double b = bar * 4.0;
        for (const Note& n : figure) {
            bassLine.push_back({b + n.beat, n.beats, roots[bar] + n.pitch});
        }
        for (const double off : {0.5, 1.75, 2.5, 3.5}) {
            chordsOn(stabs, b + off, 0.2, chords[static_cast<std::size_t>(bar)]);
        }
    }
    play(song, instrument::bass, bassLine, 0.38);
    play(song, instrument::electricPiano, stabs, 0.07);
    const std::vector<Note> vibes{
        {0, 0.5, 76},    {0.5, 0.5, 79},  {1, 1, 81},      {3, 0.5, 84},    {3.5, 0.5, 81},
        {4, 1, 78},      {5, 0.5, 76},    {5.5, 1.5, 74},  {8, 0.5, 76},    {8.5, 0.5, 79},
        {9, 1, 81},      {11, 0.5, 84},   {11.5, 0.5, 81}, {12, 1, 78},     {13, 0.5, 81},
        {13.5, 1.5, 79}, {16, 1.5, 81},   {17.5, 0.5, 79}, {18, 1, 77},     {19, 1, 76},
        {20, 0.5, 74},   {20.5, 0.5, 76}, {21, 1, 80},     {22, 2, 83},     {24, 0.5, 81},
        {24.5, 0.5, 84}, {25, 1, 88},     {26, 0.5, 86},   {26.5, 0.5, 84}, {27, 1, 81},
        {28, 1.5, 83},   {29.5, 0.5, 80}, {30, 1, 76}};
    play(song, instrument::vibraphone, vibes, 0.22);
    for (int bar = 0; bar < 8; ++bar) {
        const double b = bar * 4.0;
        for (const double k : {0.0, 2.0, 2.75}) {
            hit(song, b + k, instrument::kick(), 0.36);
        }
        hit(song, b + 1, instrument::snare(400 + static_cast<std::uint32_t>(bar)), 0.3);
        hit(song, b + 3, instrument::snare(420 + static_cast<std::uint32_t>(bar)), 0.3);
        for (int s = 0; s < 16; ++s) {
            const double gain = s % 2 == 1 ? 0.1 : 0.05;
            hit(song, b + s * 0.25,
                instrument::hat(0.025, 500 + static_cast<std::uint32_t>(bar * 16 + s)), gain, 0.12);
        }
        hit(song, b + 3.5, instrument::hat(0.12, 700 + static_cast<std::uint32_t>(bar)), 0.07, 0.4);
    }
    // A snare pickup in the last beat leads back into the top of the loop.
    for (int i = 0; i < 4; ++i) {
        hit(song, 31 + i * 0.25, instrument::snare(800 + static_cast<std::uint32_t>(i)),
            0.12 + 0.04 * i);
    }
    return finishLoop(std::move(song));
}

constexpr int kBonusBeats = 16;

// Four on the floor, the snare on two and four, sixteenth hats: the BIG's
// drive, in C major with the fanfare's key.
Sound bigTune() {
    Sound song(kBonusBeats * kBeat);
    const std::vector<std::vector<int>> chords{
        {60, 64, 67}, {57, 60, 65}, {55, 59, 62, 65}, {60, 64, 67}};
    const int roots[] = {36, 41, 43, 36};
    std::vector<Note> bassLine;
    std::vector<Note> stabs;
    for (int bar = 0; bar < 4; ++bar) {
        const double b = bar * 4.0;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int pitch = roots[bar] + (eighth % 2 == 1 ? 12 : 0);
            bassLine.push_back({b + eighth * 0.5, 0.4, pitch});
        }
        for (const double off : {0.5, 1.5, 2.5, 3.5}) {
            chordsOn(stabs, b + off, 0.3, chords[static_cast<std::size_t>(bar)]);
        }
    }
    play(song, instrument::bass, bassLine, 0.36);
    play(song, instrument::electricPiano, stabs, 0.08);
    const std::vector<Note> melody{{0, 0.5, 79},   {0.5, 0.5, 84}, {1, 1, 88},      {2, 0.5, 86},
                                   {2.5, 0.5, 84}, {3, 1, 79},     {4, 1, 81},      {5, 0.5, 84},
                                   {5.5, 0.5, 89}, {6, 1.5, 88},   {7.5, 0.5, 86},  {8, 1, 83},
                                   {9, 0.5, 86},   {9.5, 0.5, 91}, {10, 1, 89},     {11, 1, 86},
                                   {12, 1, 88},    {13, 0.5, 84},  {13.5, 0.5, 86}, {14, 2, 84}};
    play(song, instrument::lead, melody, 0.28);
    play(song, instrument::lead, melody, 0.12, -12);
    for (int beat = 0; beat < kBonusBeats; ++beat) {
        hit(song, beat, instrument::kick(), 0.38);
        if (beat % 2 == 1) {
            hit(song, beat, instrument::snare(900 + static_cast<std::uint32_t>(beat)), 0.3);
        }
        for (int s = 0; s < 4; ++s) {
            hit(song, beat + s * 0.25,
                instrument::hat(0.02, 1000 + static_cast<std::uint32_t>(beat * 4 + s)),
                s == 2 ? 0.1 : 0.06, 0.12);
        }
    }
    // A snare run in the last beat throws the loop back to its top.
    for (int i = 0; i < 4; ++i) {
        hit(song, 15 + i * 0.25, instrument::snare(1100 + static_cast<std::uint32_t>(i)),
            0.12 + 0.05 * i);
    }
    return finishLoop(std::move(song));
}

// The REG is the smaller win: a bright vibraphone tune on a light beat.
Sound regTune() {
    Sound song(kBonusBeats * kBeat);
    // F | Dm | Bb | C
    const std::vector<std::vector<int>> chords{
        {57, 60, 65}, {57, 62, 65}, {58, 62, 65}, {55, 60, 64}};
    const int roots[] = {41, 38, 46, 36};
    std::vector<Note> bassLine;
    std::vector<Note> pads;
    for (int bar = 0; bar < 4; ++bar) {
        const double b = bar * 4.0;
        bassLine.push_back({b, 1.5, roots[bar]});
        bassLine.push_back({b + 1.5, 0.5, roots[bar] + 7});
        bassLine.push_back({b + 2, 1.5, roots[bar] + 12});
        bassLine.push_back({b + 3.5, 0.5, roots[bar] + 7});
        chordsOn(pads, b, 1.9, chords[static_cast<std::size_t>(bar)]);
        chordsOn(pads, b + 2, 2.0, chords[static_cast<std::size_t>(bar)]);
    }
    play(song, instrument::bass, bassLine, 0.34);
    play(song, instrument::electricPiano, pads, 0.08);
    const std::vector<Note> vibes{{0, 0.5, 77},   {0.5, 0.5, 81},  {1, 1, 84},     {2, 1, 81},
                                  {3, 1, 77},     {4, 0.5, 74},    {4.5, 0.5, 77}, {5, 1, 81},
                                  {6, 1.5, 86},   {7.5, 0.5, 84},  {8, 1, 82},     {9, 0.5, 81},
                                  {9.5, 0.5, 79}, {10, 1, 77},     {11, 1, 74},    {12, 1, 76},
                                  {13, 0.5, 79},  {13.5, 0.5, 84}, {14, 2, 88}};
    play(song, instrument::vibraphone, vibes, 0.26);
    for (int beat = 0; beat < kBonusBeats; ++beat) {
        if (beat % 2 == 0) {
            hit(song, beat, instrument::kick(), 0.32);
        } else {
            hit(song, beat, instrument::snare(1200 + static_cast<std::uint32_t>(beat)), 0.2);
        }
        hit(song, beat + 0.5, instrument::shaker(1300 + static_cast<std::uint32_t>(beat)), 0.1,
            0.15);
        hit(song, beat, instrument::hat(0.03, 1400 + static_cast<std::uint32_t>(beat)), 0.06, 0.15);
    }
    return finishLoop(std::move(song));
}

}  // namespace

std::vector<SoundJob> musicSounds() {
    return {
        {"Audio/BGM/bgm_title", titleTheme},
        {"Audio/BGM/bgm_main", casinoGroove},
        {"Audio/BGM/bgm_big", bigTune},
        {"Audio/BGM/bgm_reg", regTune},
    };
}

}  // namespace lumora::assetgen
