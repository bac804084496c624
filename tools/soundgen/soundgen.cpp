// Synthesises every clip the game plays: block landings per material, interface sounds, jingles,
// and the music loops (four location tracks, the rush and the tap layers). Deterministic: the
// same binary always writes the same bytes, so the checked-in clips can be regenerated at will.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Samples per second. Tones have to stay below half of this, 8000 Hz, or they fold back as wrong
// pitches. The highest harmonic used now is about 5927 Hz: the third of Note(26), in the third bar
// of the tap loop.
constexpr int kRate = 16000;
constexpr double kPi = std::numbers::pi;

using Buffer = std::vector<double>;

// A small deterministic noise source (xorshift), so no platform generator changes the output.
struct Noise {
    uint32_t state;
    // Zero is the one state xorshift can't leave, as shifting and xoring it gives zero again, so a
    // zero seed becomes 1.
    explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The state runs from 1 to 2^32 - 1, so dividing by 2^31 and taking off 1 gives values
        // strictly between -1 and 1.
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

// The length is fixed here for good: the generators below add into the buffer and stop at its end,
// they never grow it. A quarter of a second gives 4000 samples.
Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0); }

// Rises in a straight line from 0 to 1 during the attack, then falls exponentially: one decay time
// later it stands at about 0.37. It never quite reaches zero, so a caller needs its own cut-off. A
// zero attack skips the ramp and with it the division.
double Env(double t, double attack, double decay) {
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / decay);
}

// Adds a decaying partial at a frequency, starting at `at` seconds.
void Partial(Buffer& b, double at, double freq, double amp, double attack, double decay, double glide = 0.0) {
    size_t start = static_cast<size_t>(at * kRate);
    double phase = 0.0;
    for (size_t i = start; i < b.size(); ++i) {
        double t = static_cast<double>(i - start) / kRate;
        double e = Env(t, attack, decay);
        // The level drops under 0.0005 about 7.6 decay times after the attack, and the rest is
        // inaudible. The test on the attack is needed because the envelope also starts at 0, which
        // would end the loop on its first sample.
        if (t > attack && e < 0.0005) {
            break;
        }
        double f = freq * (1.0 + glide * t);
        // The phase is summed sample by sample rather than computed as frequency times time, so
        // the wave stays continuous while the pitch glides. The glide is a share of the start
        // frequency per second: 500 Hz with 1.6 reaches 580 Hz after 0.1 s.
        phase += 2.0 * kPi * f / kRate;
        b[i] += amp * e * std::sin(phase);
    }
}

// A plucked note: a few harmonics with a soft attack.
void Pluck(Buffer& b, double at, double freq, double amp, double decay) {
    // The higher harmonics are quieter and die sooner, so the note starts bright and turns mellow.
    // With a decay of 0.1 s the three fade at 0.1, 0.06 and 0.04 s.
    Partial(b, at, freq, amp, 0.004, decay);
    Partial(b, at, freq * 2.0, amp * 0.35, 0.004, decay * 0.6);
    Partial(b, at, freq * 3.0, amp * 0.12, 0.004, decay * 0.4);
}

// A soft pad note held for `length` seconds.
void Pad(Buffer& b, double at, double freq, double amp, double length) {
    size_t start = static_cast<size_t>(at * kRate);
    // Clamped to the buffer, and the release below is measured back from this clamped end, so a
    // pad that would overrun the clip still fades out inside it.
    size_t end = std::min(b.size(), start + static_cast<size_t>(length * kRate));
    for (size_t i = start; i < end; ++i) {
        double t = static_cast<double>(i - start) / kRate;
        double rel = static_cast<double>(end - i) / kRate;
        // The level is the lowest of full, a 0.3 s rise and a 0.3 s fall. A pad shorter than 0.6 s
        // never reaches full level, because the two ramps meet first.
        double e = std::min({1.0, t / 0.3, rel / 0.3});
        // The two side tones are slightly off pitch on purpose of movement: at 440 Hz the lower
        // one lies at 439.12 Hz and beats against the main tone about 0.9 times a second.
        double v = std::sin(2 * kPi * freq * t) + 0.3 * std::sin(2 * kPi * freq * 2.002 * t) +
                   0.2 * std::sin(2 * kPi * freq * 0.998 * t);
        b[i] += amp * e * v;
    }
}

// A burst of filtered noise (knocks, shutters, puffs).
void NoiseBurst(Buffer& b, double at, double amp, double decay, double smooth, uint32_t seed) {
    Noise n(seed);
    size_t start = static_cast<size_t>(at * kRate);
    double lp = 0.0;
    for (size_t i = start; i < b.size(); ++i) {
        double t = static_cast<double>(i - start) / kRate;
        double e = Env(t, 0.001, decay);
        if (e < 0.0005) {
            break;
        }
        lp += (n.Next() - lp) * smooth;
        b[i] += amp * e * lp;
    }
}

// The negative glide makes the pitch fall as the drum fades, from 90 Hz to 63 Hz after 0.12 s.
void Kick(Buffer& b, double at, double amp) { Partial(b, at, 90.0, amp, 0.002, 0.12, -2.5); }
void Hat(Buffer& b, double at, double amp, uint32_t seed) { NoiseBurst(b, at, amp, 0.03, 0.9, seed); }

// Equal temperament: twelve semitones double the frequency, so 12 gives 880 Hz, -12 gives 220 Hz
// and 3 about 523 Hz. The divisor must stay a floating-point 12.0, or steps within an octave would
// be lost.
double Note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

// Scales the loudest sample, of either sign, to the peak. Each clip passes through here, so the
// amplitudes in the recipes set the balance between layers and not the final loudness. A silent
// buffer is left alone, which avoids dividing by zero.
void Normalise(Buffer& b, double peak) {
    double m = 0.0;
    for (double v : b) {
        m = std::max(m, std::abs(v));
    }
    if (m > 0.0) {
        for (double& v : b) {
            v *= peak / m;
        }
    }
}

// Fades both ends of a loop by a few milliseconds so it repeats without a click.
void LoopSeam(Buffer& b) {
    // At 16000 samples a second this is 160 samples, or 10 ms, at each end. Half the buffer is the
    // upper limit, so the two fades can't overlap in a very short one. The gain is 0 at the very
    // first and last sample, so both ends meet at the same level.
    size_t n = std::min<size_t>(b.size() / 2, kRate / 100);
    for (size_t i = 0; i < n; ++i) {
        double g = static_cast<double>(i) / static_cast<double>(n);
        b[i] *= g;
        b[b.size() - 1 - i] *= g;
    }
}

void WriteWav(const std::filesystem::path& path, Buffer b) {
    // The clip names carry a folder such as "Effects/", which has to exist before the stream
    // opens.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Numbers go out in the machine's own byte order, which matches the little-endian WAV format
    // only on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36. A 0.3 s clip has 4800 samples, so 9600 data bytes and a size of
    // 9636.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format chunk has a fixed order: its length, PCM, one channel, sample rate, bytes per
    // second, bytes per sample frame, bits per sample. The rate, frame and bit values depend on
    // each other and must change together.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (double v : b) {
        // Clamping comes before the conversion, as a value beyond full scale would otherwise not
        // fit 16 bits. Full scale maps to 32767 and -32767, the same distance either way.
        auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        u16(static_cast<uint16_t>(s));
    }
}

// ---------------------------------------------------------------------------------------------
// Block landings: each material has its own colour of knock, three variants each.

struct Material {
    const char* name;
    // Gets a silent buffer and the variant number, 1 to 3, and adds its layers to it. The variant
    // also ends the file name, as in "wood1".
    std::function<void(Buffer&, int)> make;
};

const Material kMaterials[] = {
    {"wood", [](Buffer& b, int v) {
         // The variant shifts the pitch, here to 204, 218 and 232 Hz, so repeated landings don't
         // sound identical.
         Partial(b, 0, 190.0 + 14.0 * v, 0.8, 0.001, 0.05);
         Partial(b, 0, 410.0 + 20.0 * v, 0.35, 0.001, 0.03);
         NoiseBurst(b, 0, 0.5, 0.02, 0.35, 11u + static_cast<uint32_t>(v));
     }},
    {"stone", [](Buffer& b, int v) {
         Partial(b, 0, 120.0 + 9.0 * v, 0.9, 0.001, 0.06);
         NoiseBurst(b, 0, 0.8, 0.045, 0.2, 21u + static_cast<uint32_t>(v));
     }},
    {"glass", [](Buffer& b, int v) {
         Partial(b, 0, 2350.0 + 120.0 * v, 0.5, 0.001, 0.18);
         Partial(b, 0, 3710.0 + 170.0 * v, 0.3, 0.001, 0.12);
         // This partial stays put while the two below it move with the variant, so the variants
         // differ in colour as well as pitch.
         Partial(b, 0, 5230.0, 0.15, 0.001, 0.08);
         NoiseBurst(b, 0, 0.2, 0.01, 0.8, 31u + static_cast<uint32_t>(v));
     }},
    {"metal", [](Buffer& b, int v) {
         Partial(b, 0, 610.0 + 30.0 * v, 0.6, 0.001, 0.25);
         Partial(b, 0, 1447.0 + 55.0 * v, 0.35, 0.001, 0.18);
         Partial(b, 0, 2731.0, 0.2, 0.001, 0.12);
         NoiseBurst(b, 0, 0.25, 0.015, 0.6, 41u + static_cast<uint32_t>(v));
     }},
    {"soft", [](Buffer& b, int v) {
         NoiseBurst(b, 0, 0.9, 0.06, 0.08, 51u + static_cast<uint32_t>(v));
         Partial(b, 0, 95.0 + 6.0 * v, 0.4, 0.003, 0.05);
     }},
    {"plastic", [](Buffer& b, int v) {
         Partial(b, 0, 520.0 + 35.0 * v, 0.7, 0.001, 0.035);
         // Exactly twice the partial above in each variant (555 and 1110 Hz in the first), so both
         // numbers have to change together to keep the octave.
         Partial(b, 0, 1040.0 + 70.0 * v, 0.25, 0.001, 0.02);
         NoiseBurst(b, 0, 0.3, 0.012, 0.5, 61u + static_cast<uint32_t>(v));
     }},
};

// ---------------------------------------------------------------------------------------------
// Interface sounds and jingles.

struct Effect {
    const char* file;
    // The clip's whole length: a note still ringing at this point is cut there, so the recipe's
    // start times and decays have to fit.
    double seconds;
    std::function<void(Buffer&)> make;
};

void Arpeggio(Buffer& b, std::initializer_list<int> notes, double step, double amp, double decay) {
    double at = 0.0;
    for (int n : notes) {
        // Notes are added over one another and keep ringing while later ones start. Four notes
        // 0.09 s apart begin at 0, 0.09, 0.18 and 0.27 s.
        Pluck(b, at, Note(n), amp, decay);
        at += step;
    }
}

const Effect kEffects[] = {
    {"Effects/add_to_queue", 0.25, [](Buffer& b) { Pluck(b, 0, Note(3), 0.6, 0.08); Pluck(b, 0.06, Note(10), 0.5, 0.1); }},
    {"Effects/floor_built", 0.9, [](Buffer& b) { Arpeggio(b, {3, 7, 10, 15}, 0.09, 0.5, 0.35); }},
    {"Effects/open_menu", 0.2, [](Buffer& b) { Partial(b, 0, 500, 0.6, 0.005, 0.08, 1.6); }},
    {"Effects/close_menu", 0.2, [](Buffer& b) { Partial(b, 0, 900, 0.6, 0.005, 0.08, -1.2); }},
    {"Effects/upgrade", 0.5, [](Buffer& b) { Arpeggio(b, {0, 4, 7}, 0.07, 0.5, 0.2); }},
    {"Effects/evolve", 1.2, [](Buffer& b) {
         Arpeggio(b, {0, 4, 7, 12, 16}, 0.08, 0.45, 0.4);
         // The pads enter after the fifth arpeggio note, which starts at 0.32 s, and end at 1.1 s,
         // so their release finishes inside the 1.2 s clip.
         Pad(b, 0.4, Note(12), 0.2, 0.7);
         Pad(b, 0.4, Note(16), 0.15, 0.7);
     }},
    {"Effects/big_unlock", 1.4, [](Buffer& b) {
         Arpeggio(b, {-5, 0, 4, 7}, 0.12, 0.45, 0.3);
         for (int n : {0, 4, 7, 12}) Pad(b, 0.5, Note(n), 0.15, 0.85);
     }},
    {"Effects/inactive_button", 0.25, [](Buffer& b) { Partial(b, 0, 180, 0.5, 0.003, 0.1); Partial(b, 0, 190, 0.5, 0.003, 0.1); }},
    {"Effects/dialog", 0.6, [](Buffer& b) {
         // The remainder repeats 780, 840 and 900 Hz twice, one blip each 0.1 s.
         for (int i = 0; i < 6; ++i) Partial(b, i * 0.1, 780.0 + 60.0 * (i % 3), 0.4, 0.002, 0.02);
     }},
    {"Effects/chest_shaking", 0.6, [](Buffer& b) {
         for (int i = 0; i < 5; ++i) NoiseBurst(b, i * 0.11, 0.7, 0.03, 0.3, 70u + static_cast<uint32_t>(i));
     }},
    {"Effects/golden_chest_open", 1.2, [](Buffer& b) {
         NoiseBurst(b, 0, 0.5, 0.05, 0.3, 80u);
         for (int i = 0; i < 8; ++i) Partial(b, 0.1 + i * 0.07, Note(12 + 2 * i), 0.25, 0.003, 0.25);
     }},
    {"Effects/golden_chest_reveal", 1.0, [](Buffer& b) {
         for (int i = 0; i < 10; ++i) Partial(b, i * 0.05, Note(24 - i), 0.2, 0.003, 0.3);
     }},
    {"Effects/tv", 0.8, [](Buffer& b) { NoiseBurst(b, 0, 0.5, 0.4, 0.95, 90u); Partial(b, 0.05, 1000, 0.2, 0.01, 0.5); }},
    {"Effects/empty", 0.4, [](Buffer& b) { Pluck(b, 0, Note(-2), 0.5, 0.1); Pluck(b, 0.12, Note(-7), 0.5, 0.15); }},
    {"Effects/drone_tap", 0.25, [](Buffer& b) { Partial(b, 0, 1200, 0.5, 0.002, 0.06, 0.8); }},
    {"Effects/photo_shoot", 0.35, [](Buffer& b) { NoiseBurst(b, 0, 0.8, 0.02, 0.7, 100u); NoiseBurst(b, 0.12, 0.6, 0.03, 0.5, 101u); }},
    {"Effects/collect_reward", 0.5, [](Buffer& b) { Partial(b, 0, 1318.5, 0.5, 0.002, 0.12); Partial(b, 0.07, 1760, 0.5, 0.002, 0.25); }},
    {"Effects/chest_open", 0.7, [](Buffer& b) { Partial(b, 0, 160, 0.4, 0.02, 0.15, 0.8); Pluck(b, 0.2, Note(19), 0.4, 0.3); }},
    {"Effects/drone", 1.0, [](Buffer& b) {
         for (size_t i = 0; i < b.size(); ++i) {
             double t = static_cast<double>(i) / kRate;
             // Assigns instead of adding, so a layer placed before this loop would be lost. The
             // inner sine sways the phase of the 440 Hz tone by up to one radian 30 times a
             // second, which gives the buzz.
             b[i] = 0.3 * std::sin(2 * kPi * 220 * t) + 0.15 * std::sin(2 * kPi * 440 * t + std::sin(2 * kPi * 30 * t));
         }
     }},
    {"Effects/tap_challenge_start", 0.8, [](Buffer& b) { Arpeggio(b, {0, 0, 7}, 0.18, 0.5, 0.15); }},
    {"Effects/tap_challenge_win", 1.3, [](Buffer& b) {
         Arpeggio(b, {0, 4, 7, 12}, 0.1, 0.5, 0.3);
         for (int n : {12, 16, 19}) Pad(b, 0.45, Note(n), 0.15, 0.8);
     }},
    {"Effects/tap_challenge_fail", 1.0, [](Buffer& b) { Arpeggio(b, {7, 3, 0, -5}, 0.15, 0.5, 0.3); }},
    {"Effects/door_open", 0.6, [](Buffer& b) { Partial(b, 0, 140, 0.5, 0.05, 0.3, 1.5); NoiseBurst(b, 0, 0.2, 0.3, 0.1, 110u); }},
    {"Effects/door_close", 0.5, [](Buffer& b) { Partial(b, 0, 300, 0.4, 0.05, 0.15, -1.0); NoiseBurst(b, 0.25, 0.8, 0.05, 0.25, 111u); }},
    {"Effects/mission_completed", 0.8, [](Buffer& b) { Pluck(b, 0, Note(7), 0.5, 0.25); Pluck(b, 0.15, Note(12), 0.5, 0.4); }},
    {"Effects/imposters", 1.5, [](Buffer& b) {
         // Three notes a minor third apart, about 220, 262 and 311 Hz, form an uneasy diminished
         // chord.
         Pad(b, 0, Note(-12), 0.3, 1.4);
         Pad(b, 0, Note(-9), 0.25, 1.4);
         Pad(b, 0, Note(-6), 0.2, 1.4);
     }},
    {"Effects/wheel_rotation", 1.2, [](Buffer& b) {
         double at = 0.0;
         double step = 0.04;
         while (at < 1.1) {
             NoiseBurst(b, at, 0.5, 0.008, 0.6, 120u);
             at += step;
             step *= 1.08;
         }
     }},
    {"Effects/tada", 1.2, [](Buffer& b) {
         Pluck(b, 0, Note(0), 0.4, 0.1);
         for (int n : {0, 4, 7, 12}) {
             Pluck(b, 0.15, Note(n), 0.35, 0.6);
         }
     }},
};

// ---------------------------------------------------------------------------------------------
// Music loops: chord progressions with a bass, plucks and a little percussion.

struct Track {
    const char* file;
    double bpm;
    // Each chord needs at least one note: the bass reads the first one and the plucks take a
    // remainder by the chord's size.
    std::vector<std::vector<int>> chords;  // One chord a bar, as semitones from A4
    bool drums;
    double padAmp;
};

Buffer MakeTrack(const Track& track) {
    double beat = 60.0 / track.bpm;
    double bar = beat * 4.0;
    // Four beats a bar, one bar a chord: at 96 bpm a beat lasts 0.625 s and a bar 2.5 s, so four
    // chords make a loop of 10 s.
    Buffer b = Silence(bar * static_cast<double>(track.chords.size()));
    for (size_t c = 0; c < track.chords.size(); ++c) {
        double at = bar * static_cast<double>(c);
        const auto& chord = track.chords[c];
        for (int n : chord) {
            Pad(b, at, Note(n), track.padAmp, bar);
        }
        // The bass plays the chord's first note two octaves down, on beat one and more softly on
        // beat three, so the order of notes within a chord matters.
        Pluck(b, at, Note(chord[0] - 24), 0.5, beat * 1.5);
        Pluck(b, at + 2 * beat, Note(chord[0] - 24), 0.4, beat * 1.2);
        for (int s = 0; s < 8; ++s) {
            // Eight half-beat plucks walk round the chord, the first four an octave up. For {3, 7,
            // 10} they are 15, 19, 22, 15, then 7, 10, 3, 7.
            int n = chord[static_cast<size_t>(s) % chord.size()] + ((s / 4) % 2 == 0 ? 12 : 0);
            Pluck(b, at + s * beat / 2.0, Note(n), 0.22, beat * 0.6);
        }
        if (track.drums) {
            for (int s = 0; s < 4; ++s) {
                Kick(b, at + s * beat, 0.5);
                Hat(b, at + s * beat + beat / 2.0, 0.25, 200u + static_cast<uint32_t>(c * 4 + static_cast<size_t>(s)));
            }
        }
    }
    // Tails of the last bar wrap into the start so the loop rings on across the seam.
    Normalise(b, 0.6);
    // Comes after the scaling because it only lowers samples, so the peak of 0.6 still holds as
    // the limit.
    LoopSeam(b);
    return b;
}

const Track kTracks[] = {
    {"Music/earth_ground", 96, {{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}}, false, 0.12},
    {"Music/earth_300", 100, {{-4, 0, 3}, {3, 7, 10}, {-2, 2, 5}, {-7, -3, 0}}, false, 0.12},
    {"Music/earth_600", 104, {{0, 3, 7}, {-4, 0, 3}, {-9, -5, -2}, {-2, 2, 5}}, true, 0.1},
    {"Music/moon", 72, {{-7, -4, 0}, {-2, 1, 5}, {-4, 0, 3}, {-9, -5, -2}}, false, 0.16},
    {"Music/rush", 150, {{3, 7, 10}, {-2, 2, 5}, {0, 3, 7}, {-4, 0, 3}}, true, 0.08},
    {"Music/tap", 140, {{0, 4, 7}, {5, 9, 12}, {7, 11, 14}, {0, 4, 7}}, true, 0.08},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUT_DIR\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::string list;
    for (const Material& m : kMaterials) {
        for (int v = 1; v <= 3; ++v) {
            Buffer b = Silence(0.3);
            m.make(b, v);
            Normalise(b, 0.7);
            std::string name = std::string(m.name) + std::to_string(v);
            WriteWav(out / (name + ".wav"), std::move(b));
            // Only the landing clips enter the list, each followed by a comma, the last one too:
            // "wood1,wood2,wood3,stone1,".
            list += name + ",";
        }
    }
    for (const Effect& e : kEffects) {
        Buffer b = Silence(e.seconds);
        e.make(b);
        Normalise(b, 0.7);
        WriteWav(out / (std::string(e.file) + ".wav"), std::move(b));
    }
    for (const Track& t : kTracks) {
        WriteWav(out / (std::string(t.file) + ".wav"), MakeTrack(t));
    }
    // The folder exists by now, since the landing clips were written straight into it. Binary mode
    // keeps the bytes the same on each platform.
    std::ofstream(out / "sounds.txt", std::ios::binary) << list;
    return 0;
}
