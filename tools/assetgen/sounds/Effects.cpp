// The sound effects: short, synthesized from oscillators, noise and filters.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sounds/SoundCatalog.h"
#include "sounds/Synth.h"

namespace lumora::assetgen {

namespace {

using synth::Biquad;
using synth::kTau;
using synth::Noise;

// Every effect is heard at one loudness; the music sits a little below.
constexpr double kEffectLufs = -18.0;
constexpr double kCeilingDb = -1.0;
constexpr double kPadSeconds = 0.005;

// The offset goes before the fades, so the filter's settling cannot leave
// the last sample away from zero.
// The lossy coding rings a little around a sharp edge; a few milliseconds
// of silence at both ends keep the first and last samples at zero.
Sound finish(Sound sound, double fadeIn, double fadeOut) {
    removeDc(sound);
    fadeEdges(sound, fadeIn, fadeOut);
    normaliseLoudness(sound, kEffectLufs, kCeilingDb);
    const auto pad = static_cast<std::size_t>(kPadSeconds * kSampleRate);
    sound.samples.insert(sound.samples.begin(), pad, 0.0f);
    sound.samples.insert(sound.samples.end(), pad, 0.0f);
    return sound;
}

// A sine whose pitch glides exponentially from one frequency to another.
std::function<double(double)> glide(double fromHz, double toHz, double tau) {
    // Adding up the phase sample by sample keeps the wave continuous while the pitch moves, so the
    // voice must be called once per sample, in order. With 120, 48 and 0.04 the pitch is about
    // 74.5 Hz after 0.04 s.
    double phase = 0;
    return [=](double t) mutable {
        const double hz = toHz + (fromHz - toHz) * std::exp(-t / tau);
        phase += hz / kSampleRate;
        return std::sin(kTau * phase);
    };
}

// A voice fading away with an exponential tail.
std::function<double(double)> shaped(std::function<double(double)> voice, double tau) {
    return [voice = std::move(voice), tau](double t) mutable {
        return voice(t) * synth::decay(t, tau);
    };
}

// A filtered noise burst with an exponential tail.
std::function<double(double)> burst(Biquad filter, double tau, std::uint32_t seed) {
    // The lambda keeps its own copies of the noise and the filter, so bursts do not disturb each
    // other and a seed repeats its burst.
    Noise noise(seed);
    return [=](double t) mutable { return filter.process(noise.next()) * synth::decay(t, tau); };
}

// A struck metal bar: inharmonic partials, the high ones dying first.
std::function<double(double)> strike(double hz, const std::vector<double>& ratios,
                                     const std::vector<double>& levels, double tau) {
    // Copies both lists, so callers may pass temporaries. levels needs at least as many entries as
    // ratios.
    return [=](double t) {
        double v = 0;
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            // Partial i decays with tau / (i + 1): at tau 0.45 the fourth lasts about 0.11.
            v += levels[i] * std::sin(kTau * hz * ratios[i] * t) *
                 synth::decay(t, tau / (1.0 + static_cast<double>(i)));
        }
        // A 1.5 ms ramp softens the onset.
        return v * std::min(1.0, t / 0.0015);
    };
}

Sound start() {
    Sound s(0.15);
    // The thump of the lever hitting its stop, then the clack of the latch.
    synth::add(s, 0.0, 0.15, shaped(glide(120, 48, 0.04), 0.03), 0.8);
    synth::add(s, 0.0, 0.15, burst(Biquad(Biquad::Kind::BandPass, 2400, 1.2), 0.008, 7), 4.0);
    // The latch follows 26 ms after the thump and is pitched higher than the first click, so the
    // two are heard as separate events.
    synth::add(s, 0.026, 0.12, burst(Biquad(Biquad::Kind::BandPass, 3800, 2.0), 0.006, 8), 2.5);
    synth::add(s, 0.0, 0.15, strike(1700, {1.0, 1.71}, {0.25, 0.12}, 0.03));
    return finish(std::move(s), 0.0005, 0.02);
}

Sound reelSpin() {
    Sound s(0.6);
    double phase = 0;
    Biquad tone(Biquad::Kind::LowPass, 900, 0.9);
    Noise noise(11);
    Biquad hiss(Biquad::Kind::BandPass, 700, 0.8);
    // Captures by reference: phase, filters and noise carry on from sample to sample and have to
    // outlive the call.
    synth::add(s, 0.0, 0.6, [&](double t) {
        // The motor winds up to speed; gear teeth flutter at three times the spin.
        const double hz = 34 + 96 * (1 - std::exp(-t / 0.16));
        phase += hz / kSampleRate;
        const double teeth = 0.75 + 0.25 * std::sin(kTau * phase * 3);
        // Each oscillator takes its phase and its phase step per sample, so doubling one means
        // doubling the other.
        const double body = tone.process(synth::saw(phase, hz / kSampleRate) +
                                         0.5 * synth::square(phase * 2, 2 * hz / kSampleRate));
        return (body * teeth + 0.35 * hiss.process(noise.next())) * synth::gate(t, 0.6, 0.06, 0.16);
    });
    return finish(std::move(s), 0.005, 0.03);
}

// A frequency-modulated bell tone: bright at the strike, mellowing as it rings.
std::function<double(double)> fmBell(double hz, double ratio, double index, double tau) {
    return [=](double t) {
        const double env = synth::decay(t, tau) * std::min(1.0, t / 0.002);
        // The modulation fades twice as fast as the loudness, so the overtones go first and a
        // nearly pure sine remains. Whole-number ratios keep the overtones harmonic; one such as
        // 3.01 makes them drift.
        const double mod = index * synth::decay(t, tau * 0.5) * std::sin(kTau * hz * ratio * t);
        return env * std::sin(kTau * hz * t + mod);
    };
}

Sound peka() {
    Sound s(0.5);
    // The two notes lie five semitones apart. The first is gated to 0.075 s, the moment at which
    // the second enters.
    const double pe = synth::noteHz(83);
    const double ka = synth::noteHz(88);
    synth::add(s, 0.0, 0.08, [pe](double t) {
        return synth::gate(t, 0.075, 0.002, 0.02) * synth::square(pe * t, pe / kSampleRate, 0.3) *
               0.35;
    });
    synth::add(s, 0.0, 0.1, fmBell(pe, 2.0, 1.5, 0.05), 0.5);
    synth::add(s, 0.075, 0.425, fmBell(ka, 2.0, 2.5, 0.16), 0.9);
    synth::add(s, 0.075, 0.425, fmBell(ka * 2, 3.0, 1.0, 0.09), 0.35);
    // A quiet square an octave below the second note gives the bell some body.
    synth::add(s, 0.075, 0.425, [ka](double t) {
        return synth::decay(t, 0.12) * synth::square(ka * t * 0.5, ka * 0.5 / kSampleRate, 0.25) *
               0.12;
    });
    return finish(std::move(s), 0.0005, 0.06);
}

// A brass voice: a saw whose filter opens with the note, as a horn brightens when blown.
std::function<double(double)> brass(double hz, double length) {
    Biquad filter(Biquad::Kind::LowPass, 400, 0.9);
    double phase = 0;
    return [=](double t) mutable {
        const double env = synth::gate(t, length, 0.025, 0.08);
        // The vibrato is 0.4 percent deep and needs 0.3 s to reach that, so short notes stay
        // almost straight.
        const double vib = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.3);
        phase += hz * vib / kSampleRate;
        // Retuned on each sample. At full envelope the cutoff sinks from near 4700 Hz towards 3020
        // Hz as the decay term dies away.
        filter.tune(500 + 4200 * env * (0.6 + 0.4 * synth::decay(t, 0.2)), 0.8);
        // The second saw runs 0.3 percent sharp, and the slow beating between the two thickens the
        // tone.
        return filter.process(synth::saw(phase, hz / kSampleRate) +
                              0.5 * synth::saw(phase * 1.003, hz / kSampleRate)) *
               env;
    };
}

std::function<double(double)> cymbal(double tau, std::uint32_t seed) {
    return burst(Biquad(Biquad::Kind::HighPass, 6000, 0.7), tau, seed);
}

std::function<double(double)> timpani(double hz, double tau) {
    return [=](double t) {
        // The decaying term bends the phase, so the drum starts about 6 percent sharp, near 69 Hz
        // for 65.4, and settles as the skin would.
        return std::sin(kTau * hz * t * (1 + 0.06 * synth::decay(t, 0.05))) *
               synth::pluck(t, 0.004, tau);
    };
}

Sound bigFanfare() {
    Sound s(2.5);
    // Start and length are in seconds; note is a semitone number for noteHz.
    struct Hit {
        double at;
        double length;
        int note;
    };
    // Three pickups and a leap, a run up the chord, then the held major chord.
    const std::vector<Hit> melody{{0.00, 0.11, 67}, {0.13, 0.11, 67}, {0.26, 0.11, 67},
                                  {0.40, 0.42, 72}, {0.86, 0.16, 76}, {1.04, 0.16, 79},
                                  {1.22, 1.18, 84}};
    for (const Hit& h : melody) {
        synth::add(s, h.at, h.length + 0.1, brass(synth::noteHz(h.note), h.length), 0.32);
        // The same line an octave lower, quieter than the lead.
        synth::add(s, h.at, h.length + 0.1, brass(synth::noteHz(h.note - 12), h.length), 0.22);
    }
    // The chord enters with the last melody note at 1.22 s, and its voices run to the end of the
    // 2.5 s buffer.
    for (const int note : {60, 64, 67, 72, 76}) {
        synth::add(s, 1.22, 1.28, brass(synth::noteHz(note), 1.18), 0.16);
    }
    // A drum roll: twelve strokes 30 ms apart, from 0.86 s to 1.19 s, growing from 0.25 to 0.58
    // and leading into the big stroke at 1.22 s.
    for (int i = 0; i < 12; ++i) {
        synth::add(s, 0.86 + i * 0.03, 0.3, timpani(65.4, 0.12), 0.25 + 0.03 * i);
    }
    synth::add(s, 1.22, 1.28, timpani(65.4, 0.5), 0.9);
    synth::add(s, 1.22, 1.28, cymbal(0.6, 21), 0.35);
    synth::add(s, 0.40, 0.5, cymbal(0.15, 22), 0.15);
    return finish(std::move(s), 0.002, 0.25);
}

// A square-wave chip voice with a short pluck envelope.
std::function<double(double)> chip(double hz, double length, double duty) {
    // After the attack the level sinks from full to 0.55 and stays there until the gate closes.
    return [=](double t) {
        return synth::square(hz * t, hz / kSampleRate, duty) * synth::gate(t, length, 0.003, 0.04) *
               (0.55 + 0.45 * synth::decay(t, 0.15));
    };
}

Sound regFanfare() {
    Sound s(1.8);
    const int run[] = {72, 76, 79, 84, 88};
    // Notes start 80 ms apart but last 90 ms, so each overlaps the next slightly. The run is over
    // by 0.41 s, before the tail begins at 0.45 s.
    for (int i = 0; i < 5; ++i) {
        synth::add(s, i * 0.08, 0.12, chip(synth::noteHz(run[i]), 0.09, 0.25), 0.25);
    }
    const std::vector<std::pair<double, int>> tail{{0.45, 79}, {0.6, 81}, {0.75, 83}, {0.9, 84}};
    for (const auto& [at, note] : tail) {
        // Note 84 ends the phrase and is held; the others last 0.13 s at a spacing of 0.15 s,
        // which leaves small gaps.
        const double length = note == 84 ? 0.8 : 0.13;
        synth::add(s, at, length + 0.05, chip(synth::noteHz(note), length, 0.5), 0.22);
        // A triangle two octaves below doubles each tail note as a bass.
        synth::add(
            s, at, length + 0.05,
            [hz = synth::noteHz(note - 24), length](double t) {
                return synth::triangle(hz * t) * synth::gate(t, length, 0.005, 0.05);
            },
            0.3);
    }
    for (const int note : {72, 76, 79}) {
        synth::add(s, 0.9, 0.9, fmBell(synth::noteHz(note), 1.0, 1.2, 0.35), 0.18);
    }
    for (int i = 0; i < 8; ++i) {
        // A different seed per tick keeps the eight noise bursts from sounding identical.
        synth::add(s, i * 0.15, 0.06, cymbal(0.02, 30 + static_cast<std::uint32_t>(i)), 0.08);
    }
    return finish(std::move(s), 0.002, 0.2);
}

// One medal landing in the tray: a bright clink and a little tick.
void clink(Sound& s, double at, Noise& random, double gain) {
    const double hz = random.between(2600, 3600);
    synth::add(
        s, at, 0.09,
        strike(hz, {1.0, 1.47, 2.09, 2.76}, {1.0, 0.6, 0.4, 0.2}, random.between(0.03, 0.05)),
        gain * 0.5);
    synth::add(s, at, 0.01,
               burst(Biquad(Biquad::Kind::HighPass, 5000, 0.7), 0.0015,
                     static_cast<std::uint32_t>(random.between(1, 1e6))),
               gain * 0.6);
}

Sound payout() {
    Sound s(1.1);
    Noise random(41);
    // Twenty medals at a steady rate, so the sound loops without a stumble.
    for (int i = 0; i < 20; ++i) {
        // The added 4 ms cancels the largest negative jitter, so the first medal cannot start
        // before zero. Twenty steps of 55 ms fill exactly 1.1 s, the buffer length.
        const double at = i * 0.055 + random.between(-0.004, 0.004) + 0.004;
        clink(s, at, random, random.between(0.65, 1.0));
    }
    // The fades are kept very short so that the seam of the loop does not dip audibly.
    return finish(std::move(s), 0.001, 0.015);
}

Sound cash() {
    Sound s(0.8);
    synth::add(s, 0.0, 0.12, burst(Biquad(Biquad::Kind::BandPass, 1500, 0.8), 0.035, 51), 2.2);
    synth::add(s, 0.0, 0.05, burst(Biquad(Biquad::Kind::BandPass, 4200, 2.0), 0.004, 52), 2.5);
    // The overtone ratios of a bar free at both ends, which is what makes this ring like metal
    // rather than like a string.
    const std::vector<double> ratios{1.0, 2.76, 5.40, 8.93};
    const std::vector<double> levels{1.0, 0.5, 0.25, 0.12};
    synth::add(s, 0.09, 0.71, strike(synth::noteHz(96), ratios, levels, 0.45), 0.55);
    // The second bell is four semitones higher and 80 ms later; both are given just enough length
    // to reach the end of the buffer.
    synth::add(s, 0.17, 0.63, strike(synth::noteHz(100), ratios, levels, 0.4), 0.5);
    Noise random(53);
    // Six quiet clinks, about 40 ms apart, fall under the ringing bells.
    for (int i = 0; i < 6; ++i) {
        clink(s, 0.12 + i * 0.04 + random.between(0, 0.015), random, 0.35);
    }
    return finish(std::move(s), 0.0005, 0.12);
}

Sound tap() {
    Sound s(0.08);
    double phase = 0;
    synth::add(s, 0.0, 0.08, [&](double t) {
        // The pitch drops from 1600 Hz towards 900 Hz within a few hundredths of a second, heard
        // as a knock more than as a note.
        phase += (900 + 700 * std::exp(-t / 0.01)) / kSampleRate;
        return std::sin(kTau * phase) * synth::decay(t, 0.013);
    });
    synth::add(s, 0.0, 0.01, burst(Biquad(Biquad::Kind::HighPass, 3000, 0.7), 0.001, 61), 0.4);
    return finish(std::move(s), 0.0003, 0.015);
}

Sound refuse() {
    Sound s(0.3);
    for (const auto& [at, hz] :
         std::vector<std::pair<double, double>>{{0.0, 196.0}, {0.15, 147.0}}) {
        // Each buzz gets a new filter, so nothing of the first rings into the second.
        Biquad soften(Biquad::Kind::LowPass, 1800, 0.7);
        synth::add(
            s, at, 0.13,
            [=](double t) mutable {
                // Two squares 3 percent apart beat against each other, about six times a second at
                // 196 Hz, which makes the buzz rough.
                const double v = synth::square(hz * t, hz / kSampleRate) +
                                 synth::square(hz * 1.03 * t, hz * 1.03 / kSampleRate);
                return soften.process(v) * synth::gate(t, 0.12, 0.004, 0.03);
            },
            0.5);
    }
    return finish(std::move(s), 0.001, 0.02);
}

Sound sharara() {
    Sound s(1.0);
    // A pentatonic run climbing two and a half octaves, each note a small bell.
    const int scale[] = {0, 2, 4, 7, 9};
    for (int i = 0; i < 16; ++i) {
        // i / 5 picks the octave and i % 5 the step of the scale: i = 7 gives 79 + 12 + 4 = 95.
        const int note = 79 + 12 * (i / 5) + scale[i % 5];
        const double at = i * 0.042;
        // Each bell rings until the end of the buffer, so the notes pile up into a shimmer instead
        // of cutting each other off.
        synth::add(s, at, 1.0 - at, fmBell(synth::noteHz(note), 3.01, 0.8, 0.22), 0.3);
        // A second bell 0.4 percent sharp beats slowly against the first.
        synth::add(s, at, 1.0 - at, fmBell(synth::noteHz(note) * 1.004, 1.0, 0.3, 0.3), 0.15);
    }
    Noise noise(71);
    Biquad air(Biquad::Kind::HighPass, 7000, 0.7);
    // The hiss swells for half a second and then sinks again, under the whole run.
    synth::add(
        s, 0.0, 1.0,
        [&](double t) { return air.process(noise.next()) * synth::gate(t, 1.0, 0.5, 0.45); }, 0.12);
    return finish(std::move(s), 0.002, 0.25);
}

Sound increment() {
    Sound s(0.04);
    // A 6 ms decay leaves almost nothing by the end of the 40 ms buffer, so rapid repeats stay
    // distinct.
    synth::add(s, 0.0, 0.04, [](double t) {
        return (std::sin(kTau * 2400 * t) + 0.3 * std::sin(kTau * 4800 * t)) *
               synth::decay(t, 0.006);
    });
    return finish(std::move(s), 0.0002, 0.008);
}

}  // namespace

// Pairs each output name with its generator without running it. Generators keep their state in
// locals and use fixed seeds, so they can run in any order and give the same samples.
std::vector<SoundJob> effectSounds() {
    return {
        {"Audio/SE/se_start", start},         {"Audio/SE/se_reelspin", reelSpin},
        {"Audio/SE/se_peka", peka},           {"Audio/SE/se_big", bigFanfare},
        {"Audio/SE/se_reg", regFanfare},      {"Audio/SE/se_payout", payout},
        {"Audio/SE/se_cash", cash},           {"Audio/SE/se_main", tap},
        {"Audio/SE/se_ng", refuse},           {"Audio/SE/se_sharara", sharara},
        {"Audio/SE/se_increment", increment},
    };
}

}  // namespace lumora::assetgen
