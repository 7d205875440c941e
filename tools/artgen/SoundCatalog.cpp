/*
 * Synthesizes the game's sound effects and its two music loops from code, with no recorded input.
 * Effects live in one table from file name to recipe, which both lists the names and writes the
 * files; a recipe builds its sound only when it is called. Small helpers give the common shapes,
 * such as arpeggio, whoosh and thud, and other recipes place notes, tones and noise themselves.
 * Music takes another path: a Song holds the score and perform plays it into samples. Times are in
 * seconds, and note pitches are semitones from A4.
 */
#include "tools/artgen/SoundCatalog.h"

#include "tools/artgen/AudioFiles.h"
#include "tools/artgen/Synth.h"

#include <functional>
#include <map>

namespace artgen {

namespace {
using W = Wave;
using Recipe = std::function<Synth()>;

// Semitones of a major pentatonic scale over C5 (A4 = 0), climbing with each step.
int pentatonic(int step) {
    // C, D, E, G and A; every five steps add an octave, so step 7 gives 7 + 12 = 19. The step must
    // not be negative, as it would index before the array.
    static const int degrees[5] = {3, 5, 7, 10, 12};
    return degrees[step % 5] + 12 * (step / 5);
}

// Starts a note every gap seconds and doubles it an octave higher at lower volume. Notes overlap
// where length is more than gap. For "play.wav" the last of four notes runs from 0.21 to 0.41 in a
// buffer of 0.78 seconds, which leaves room for the sound to die away.
Synth arpeggio(const std::vector<int>& notes, double gap, double length, W wave, double tail = 0.3) {
    Synth s(gap * notes.size() + length + tail);
    for (size_t i = 0; i < notes.size(); ++i) {
        s.note(gap * i, length, notes[i], wave, 0.5);
        s.note(gap * i, length, notes[i] + 12, W::Sine, 0.2);
    }
    return s;
}

// Noise and a sine glide over the same time. Swapping both pairs of end values reverses the
// movement, which is how the panel sounds and the row and column boosters form opposites.
Synth whoosh(double duration, double f0, double f1, double c0, double c1) {
    Synth s(duration + 0.05);
    s.noise(0, duration, 0.6, c0, c1);
    s.tone(0, duration, f0, f1, W::Sine, 0.3, 0.02, duration * 0.5);
    return s;
}

// The pitch falls by half over the duration while noise covers only the first 30 percent, as the
// impact. "land_1.wav" drops from 175 to 87.5, "land_5.wav" from 275 to 137.5.
Synth thud(double f, double duration) {
    Synth s(duration + 0.05);
    s.tone(0, duration, f, f * 0.5, W::Sine, 0.9, 0.002, duration * 0.7);
    s.noise(0, duration * 0.3, 0.25, 0.3, 0.05);
    return s;
}

// The low tone falls to 40 percent of its pitch, 110 to 44 for "bomb.wav", and stops at 80 percent
// of the duration, so the noise is what is left at the end.
Synth explosion(double duration, double lowF) {
    Synth s(duration + 0.05);
    s.noise(0, duration, 0.9, 0.5, 0.02);
    s.tone(0, duration * 0.8, lowF, lowF * 0.4, W::Sine, 0.8, 0.002, duration * 0.6);
    return s;
}

// Despite its plural name, partials is the frequency ratio of one overtone. A ratio of 2.0 adds a
// clean octave; 2.76 is not a whole multiple and sounds more metallic.
Synth ping(double f, double duration, double partials) {
    Synth s(duration + 0.05);
    s.tone(0, duration, f, f, W::Sine, 0.6, 0.001, duration * 0.9);
    s.tone(0, duration * 0.6, f * partials, f * partials, W::Sine, 0.25, 0.001, duration * 0.5);
    return s;
}

// Built on the first call and kept for the rest of the run. The key is the output file name,
// extension included, and a second entry under the same key would replace the first.
const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = [] {
        std::map<std::string, Recipe> t;
        t["negative_switch.wav"] = [] {
            Synth s(0.35);
            s.tone(0, 0.12, 330, 300, W::Square, 0.4);
            s.tone(0.14, 0.16, 262, 220, W::Square, 0.4);
            return s;
        };
        t["play.wav"] = [] { return arpeggio({3, 7, 10, 15}, 0.07, 0.2, W::Triangle); };
        // The recipes run long after this loop has ended, so they capture i by value; a reference
        // would dangle.
        for (int i = 1; i <= 5; ++i) {
            t["land_" + std::to_string(i) + ".wav"] = [i] { return thud(150 + 25 * i, 0.12); };
            t["combo_" + std::to_string(i) + ".wav"] = [i] {
                Synth s(0.5);
                // Two scale notes, two steps apart, move up together with the combo: number 1
                // plays semitones 7 and 12, number 5 plays 17 and 22.
                s.note(0, 0.35, pentatonic(i + 1), W::Triangle, 0.6);
                s.note(0.03, 0.3, pentatonic(i + 3), W::Sine, 0.3);
                s.noise(0, 0.05, 0.2, 0.9, 0.6);
                return s;
            };
        }
        for (int i = 1; i <= 3; ++i) {
            // A major triad, raised two semitones per star: 14, 18, 21 for the first and 18, 22,
            // 25 for the third.
            t["star" + std::to_string(i) + ".wav"] = [i] { return arpeggio({12 + 2 * i, 16 + 2 * i, 19 + 2 * i}, 0.06, 0.3, W::Sine, 0.4); };
        }
        t["nice.wav"] = [] { return arpeggio({7, 12, 16}, 0.08, 0.25, W::Triangle); };
        t["nice4.wav"] = [] { return arpeggio({3, 7, 10, 15, 19}, 0.07, 0.3, W::Triangle); };
        t["unbelievable.wav"] = [] { return arpeggio({3, 7, 10, 15, 19, 22, 27}, 0.06, 0.35, W::Triangle, 0.5); };
        t["ready_go.wav"] = [] {
            Synth s(1.3);
            // Two equal short notes count in, then the third beat answers an octave higher and is
            // held, with a softer note below it.
            s.note(0, 0.15, 3, W::Square, 0.35);
            s.note(0.35, 0.15, 3, W::Square, 0.35);
            s.note(0.7, 0.45, 15, W::Square, 0.4);
            s.note(0.7, 0.45, 10, W::Triangle, 0.3);
            return s;
        };
        t["win.wav"] = [] {
            Synth s(2.2);
            const int melody[] = {3, 7, 10, 15, 10, 15, 19};
            const double at[] = {0, 0.15, 0.3, 0.45, 0.75, 0.9, 1.1};
            // The loop count must match the length of both arrays. The seventh note is held from
            // 1.1 to 2.0 seconds, together with the two chord notes below.
            for (int i = 0; i < 7; ++i) s.note(at[i], i == 6 ? 0.9 : 0.22, melody[i], W::Square, 0.3);
            s.note(1.1, 0.9, 3, W::Triangle, 0.35);
            s.note(1.1, 0.9, 10, W::Triangle, 0.25);
            return s;
        };
        t["lose.wav"] = [] {
            Synth s(1.8);
            const int melody[] = {10, 9, 8, 7};
            // Falls one semitone at a time and holds the last note until 1.7 seconds, just inside
            // the buffer.
            for (int i = 0; i < 4; ++i) s.note(0.3 * i, i == 3 ? 0.8 : 0.28, melody[i], W::Triangle, 0.45);
            return s;
        };
        t["panelin.wav"] = [] { return whoosh(0.3, 300, 900, 0.05, 0.4); };
        t["panelout.wav"] = [] { return whoosh(0.3, 900, 300, 0.4, 0.05); };
        t["line.wav"] = [] {
            Synth s(0.45);
            s.tone(0, 0.4, 2400, 300, W::Saw, 0.4, 0.002, 0.2);
            s.noise(0, 0.3, 0.3, 0.7, 0.2);
            return s;
        };
        t["bomb.wav"] = [] { return explosion(0.7, 110); };
        t["boosterremovesamecolor.wav"] = [] {
            Synth s(1.0);
            // Ten overlapping notes climb from semitone 7 to 29; the last starts at 0.54 and ends
            // at 0.84 seconds.
            for (int i = 0; i < 10; ++i) s.note(0.06 * i, 0.3, pentatonic(i + 2), W::Sine, 0.35);
            s.noise(0, 0.8, 0.2, 0.9, 0.3);
            return s;
        };
        t["confirm.wav"] = [] { return ping(1320, 0.35, 2.0); };
        t["startgame.wav"] = [] { return whoosh(0.6, 200, 1200, 0.05, 0.6); };
        t["infect.wav"] = [] {
            Synth s(0.5);
            s.tone(0, 0.45, 120, 220, W::Triangle, 0.6, 0.01, 0.2);
            s.tone(0.05, 0.35, 180, 90, W::Sine, 0.4, 0.01, 0.2);
            return s;
        };
        t["collect.wav"] = [] {
            Synth s(0.45);
            s.note(0, 0.1, 19, W::Square, 0.3);
            s.note(0.08, 0.3, 24, W::Square, 0.3);
            return s;
        };
        t["hecheng001.wav"] = [] { return arpeggio({3, 10, 15}, 0.05, 0.3, W::Sine); };
        t["hecheng002.wav"] = [] { return arpeggio({3, 7, 10, 15}, 0.05, 0.35, W::Triangle); };
        t["hecheng003.wav"] = [] { return arpeggio({3, 7, 10, 15, 19, 22}, 0.045, 0.4, W::Triangle, 0.5); };
        t["bukeyidong.wav"] = [] {
            Synth s(0.35);
            s.noise(0, 0.3, 0.7, 0.9, 0.5);
            return s;
        };
        t["keyidong.wav"] = [] { return thud(320, 0.15); };
        t["suo.wav"] = [] { return ping(1760, 0.4, 2.76); };
        t["binggan.wav"] = [] {
            Synth s(0.45);
            s.noise(0, 0.15, 0.8, 0.95, 0.7);
            s.tone(0.02, 0.35, 2600, 2400, W::Sine, 0.3, 0.001, 0.3);
            return s;
        };
        t["chaunran.wav"] = [] {
            Synth s(0.4);
            s.tone(0, 0.35, 400, 90, W::Triangle, 0.6, 0.005, 0.2);
            s.noise(0, 0.2, 0.3, 0.2, 0.05);
            return s;
        };
        t["chaunsong.wav"] = [] {
            Synth s(0.6);
            // Six upward chirps, each starting 120 higher than the one before: the first slides
            // from 600 to 900, the last from 1200 to 1500.
            for (int i = 0; i < 6; ++i) s.tone(0.08 * i, 0.12, 600 + 120 * i, 900 + 120 * i, W::Sine, 0.4);
            return s;
        };
        t["jia5bu.wav"] = [] {
            Synth s(0.8);
            s.tone(0, 0.6, 300, 1200, W::Square, 0.3, 0.01, 0.2);
            s.note(0.5, 0.25, 15, W::Triangle, 0.4);
            return s;
        };
        t["buy.wav"] = [] {
            Synth s(0.7);
            s.note(0, 0.15, 15, W::Sine, 0.5);
            s.note(0.12, 0.4, 22, W::Sine, 0.5);
            s.noise(0, 0.06, 0.3, 0.8, 0.6);
            return s;
        };
        t["getcoin.wav"] = [] {
            Synth s(0.5);
            s.note(0, 0.08, 26, W::Square, 0.3);
            s.note(0.07, 0.35, 31, W::Square, 0.3);
            return s;
        };
        t["boosterremoverow.wav"] = [] { return whoosh(0.7, 200, 1600, 0.1, 0.8); };
        t["boosterremovecol.wav"] = [] { return whoosh(0.7, 1600, 200, 0.8, 0.1); };
        t["boosterremovel.wav"] = [] { return explosion(0.9, 80); };
        t["block.wav"] = [] {
            Synth s(0.25);
            s.tone(0, 0.12, 900, 300, W::Sine, 0.7, 0.001, 0.08);
            return s;
        };
        t["ginger_break.wav"] = [] {
            Synth s(0.35);
            for (int i = 0; i < 4; ++i) s.noise(0.05 * i, 0.06, 0.7, 0.6, 0.3);
            return s;
        };
        t["dragon_break.wav"] = [] {
            Synth s(0.4);
            s.tone(0, 0.15, 1800, 2600, W::Sine, 0.5);
            s.tone(0.15, 0.15, 700, 200, W::Sine, 0.6);
            return s;
        };
        t["randomchange.wav"] = [] {
            Synth s(0.6);
            // Alternating bases plus the rising index give a zigzag that still climbs: 7, 13, 9,
            // 15, 11, 17, 13, 19.
            for (int i = 0; i < 8; ++i) s.note(0.05 * i, 0.12, (i % 2 ? 12 : 7) + i, W::Triangle, 0.35);
            return s;
        };
        t["swallow.wav"] = [] {
            Synth s(0.4);
            s.tone(0, 0.35, 500, 120, W::Sine, 0.8, 0.01, 0.15);
            return s;
        };
        t["swallow_eated.wav"] = [] {
            Synth s(0.35);
            s.noise(0, 0.08, 0.6, 0.4, 0.2);
            s.tone(0.05, 0.2, 300, 150, W::Square, 0.35);
            return s;
        };
        t["dragon_eating.wav"] = [] {
            Synth s(0.45);
            // Bursts of 0.07 seconds start 0.13 apart, so a short silence separates the bites.
            for (int i = 0; i < 3; ++i) s.noise(0.13 * i, 0.07, 0.5, 0.5, 0.2);
            return s;
        };
        t["levelunlock.wav"] = [] {
            Synth s(1.2);
            s.noise(0, 0.8, 0.3, 0.1, 0.6);
            for (int i = 0; i < 6; ++i) s.note(0.1 * i, 0.4, pentatonic(i + 5), W::Sine, 0.35);
            return s;
        };
        return t;
    }();
    return table;
}

// A score for perform. The bars field alone sets the length; chords and melody start over when
// they are shorter, and neither may be empty, since their sizes are used as divisors.
struct Song {
    double bpm;
    int bars;
    std::vector<int> chords;  // root per bar, semitones from A3
    std::vector<int> melody;  // per eighth note, relative to A4; -99 rests
    Wave lead;
};

std::vector<float> perform(const Song& song) {
    // Four beats to a bar, matching the loops below. At 128 beats per minute a bar lasts 1.875
    // seconds, so eight bars make 15.
    double beat = 60.0 / song.bpm, bar = beat * 4;
    // No tail is added, so the length is a whole number of bars and the track can repeat in time.
    // The note lengths below all end before their bar does.
    Synth s(bar * song.bars);
    for (int b = 0; b < song.bars; ++b) {
        int root = song.chords[size_t(b) % song.chords.size()];
        double t0 = b * bar;
        for (int q = 0; q < 4; ++q) {
            // Bass on the beat, alternating root and fifth. Chords count from A3 but notes from
            // A4, so subtracting 24 lands an octave below the written root: root 3 plays -21, then
            // -14.
            s.note(t0 + q * beat, beat * 0.9, root - 24 + (q % 2 ? 7 : 0), W::Triangle, 0.45);
            // The third and fifth sound softly between the beats. The fixed 4 makes the third
            // major whatever the root is.
            s.note(t0 + q * beat + beat / 2, beat * 0.4, root - 12 + 4, W::Sine, 0.12);
            s.note(t0 + q * beat + beat / 2, beat * 0.4, root - 12 + 7, W::Sine, 0.12);
            s.noise(t0 + q * beat + beat / 2, 0.05, 0.08, 0.9, 0.8);
        }
        s.noise(t0, 0.08, 0.15, 0.15, 0.05);
        s.noise(t0 + 2 * beat, 0.08, 0.15, 0.15, 0.05);
        for (int e = 0; e < 8; ++e) {
            // Eight entries fill a bar, so 32 entries cover four bars and then repeat.
            int n = song.melody[size_t(b * 8 + e) % song.melody.size()];
            if (n != -99) s.note(t0 + e * beat / 2, beat * 0.45, n, song.lead, 0.22);
        }
    }
    return s.samples();
}

}  // namespace

// Names come out in alphabetical order, as the map sorts its keys, and no sound is synthesized to
// list them.
std::vector<std::string> SoundCatalog::effectNames() {
    std::vector<std::string> names;
    for (const auto& [name, recipe] : recipes()) names.push_back(name);
    return names;
}

// Renders and writes one effect at a time, so only one sound is in memory at once.
void SoundCatalog::writeEffects(const std::filesystem::path& musicDir) {
    for (const auto& [name, recipe] : recipes()) {
        AudioFiles::writeWav(musicDir / name, recipe().render(), Synth::kRate);
    }
}

void SoundCatalog::writeMusic(const std::filesystem::path& musicDir) {
    // Must stay equal to the rest value perform tests for; otherwise rests would be played as very
    // low notes.
    const int R = -99;
    Song game{128, 8, {3, -2, 0, -4, 3, -2, 0, -2},
              {15, R, 12, 15, 19, R, 17, 15, 14, R, 10, 14, 17, R, 15, 14, 12, R, 15, 12, 10, R, 7, R,
               8, 10, 12, 10, 8, R, 7, R, 15, R, 12, 15, 19, 22, 19, 17, 14, R, 10, 14, 17, 19, 17, 14,
               12, 15, 19, 15, 12, R, 10, R, 10, 8, 7, 10, 3, R, R, R},
              Wave::Square};
    // Four chords and 32 melody entries are half of the eight bars, so the tune plays twice in 20
    // seconds. The song above writes out all 64 entries.
    Song world{96, 8, {0, -5, -3, -7},
               {12, R, R, 16, 19, R, 16, R, 14, R, R, 12, 11, R, R, R, 9, R, 12, R, 16, R, 14, 12,
                7, R, 9, R, 11, R, R, R},
               Wave::Triangle};
    AudioFiles::writeOgg(musicDir / "gamebackground.ogg", perform(game), Synth::kRate, 0.3f);
    AudioFiles::writeOgg(musicDir / "worldbackground.ogg", perform(world), Synth::kRate, 0.3f);
}

}  // namespace artgen
