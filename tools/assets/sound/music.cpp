// Plays the scores of songs.h on the band and mixes the result.
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

#include "sound/mastering.h"
#include "sound/songs.h"
#include "sound/sound.h"

namespace qv::art::sound {
namespace {

// A tick is a quarter of a beat. A groove has one sign to a tick, a tune one sign to two.
constexpr int kTicksPerBar = 16;
constexpr double kRoomSeconds = 1.7;

// A player's place in the mix.
struct Seat {
    double gain;
    double pan;  // -1 is left.
    double room;
};

constexpr Seat kKickSeat{0.75, 0, 0}, kSnareSeat{0.6, 0, 0.3}, kHatSeat{0.2, 0.3, 0.1}, kCrashSeat{0.25, -0.3, 0.3};
constexpr Seat kBassSeat{0.3, 0, 0}, kLeftGuitarSeat{0.12, -0.8, 0.15}, kRightGuitarSeat{0.12, 0.8, 0.15};
constexpr Seat kHarpSeat{0.17, 0.4, 0.7}, kLeadSeat{0.42, 0, 0.55}, kEchoSeat{0.1, -0.6, 0.7};
constexpr Seat kDoublingSeat{0.17, 0.35, 0.7};

// Calls `play` with the sign, the position and the length of each note of a pattern.
template <typename Function>
void forEachNote(std::string_view pattern, Function play) {
    // Spaces go first, so that positions count signs and a hold can run on into the next bar.
    std::string signs(pattern);
    std::erase(signs, ' ');
    for (std::size_t at = 0; at < signs.size(); ++at) {
        if (signs[at] == '-' || signs[at] == '.') continue;
        // With no later sign the search gives npos, which std::min turns into the pattern's end.
        // "x-.o" gives x at 0 for 2 signs and o at 3 for 1.
        const std::size_t end = std::min(signs.find_first_not_of('-', at + 1), signs.size());
        play(signs[at], static_cast<int>(at), static_cast<int>(end - at));
    }
}

// Counts from 0: '1' to '7' give 0 to 6, and 'a' to 'g' give 7 to 13.
int stepOf(char sign) {
    return sign >= 'a' ? sign - 'a' + 7 : sign - '1';
}

double forceOf(char sign) {
    return sign == 'x' ? 1 : 0.55;
}

// Good for one play(): notes pile up in the two channels and the room, which are not emptied
// afterwards.
class Performance {
public:
    explicit Performance(const Song& song) : song_(song) {}

    std::vector<Samples> play() {
        int tick = 0;
        for (std::size_t i = 0; i < song_.form.size(); ++i) {
            const char letter = song_.form[i];
            const Passage& passage = song_.passages.at(letter - 'A');
            // A passage has come back if its letter stands earlier in the form: in "ABCAB" the A
            // at 3 is found at 0, so it is doubled.
            playTune(passage, tick, letter == 'C' ? song_.answer : song_.lead, song_.form.find(letter) < i);
            put(drums_.crash, tick, kCrashSeat, song_.loops ? 0.3 : 1);
            for (std::size_t bar = 0; bar < passage.chords.size(); ++bar, tick += kTicksPerBar) {
                playChord(passage.groove, stepOf(passage.chords[bar]), tick);
                playDrums(passage.groove, tick, bar + 1 == passage.chords.size());
            }
        }
        if (!song_.loops) playLastChord(tick);
        // Has to follow the last note, as it needs the whole room. Reflecting the one channel at
        // two sizes makes the sides differ, which gives the room its width.
        mixInto(left_, reflections(room_, kRoomSeconds, 1.5), 0, 0.6);
        mixInto(right_, reflections(room_, kRoomSeconds, 1.63), 0, 0.6);
        if (song_.loops) return {looped(left_, tick), looped(right_, tick)};
        return {left_, right_};
    }

private:
    // 15 is 60 seconds over 4 ticks to the beat: at 120 beats a minute a tick lasts 0.125 s.
    double seconds(double ticks) const { return ticks * 15 / song_.beatsPerMinute; }
    // In semitones. Steps from 7 up roll over into the next octave: step 9 of kMinor is 3 + 12 =
    // 15 above the key. `step` must not be negative; `octave` may be.
    int pitch(int step, int octave) const { return song_.key + song_.scale[step % 7] + 12 * (step / 7 + octave); }

    // Renders a note on its first use and keeps it. The reference outlasts later insertions, since
    // a std::map does not move its elements.
    const Samples& note(Instrument instrument, int notePitch, int ticks) {
        Samples& samples = notes_[{instrument, notePitch, ticks}];
        if (samples.empty()) samples = instrument(notePitch, seconds(ticks));
        return samples;
    }

    void put(const Samples& samples, double tick, Seat seat, double force = 1) {
        const double gain = seat.gain * force;
        // The squares of both factors add up to 2 at any pan, so a player is equally strong
        // wherever it sits. At -0.8 they are 1.34 and 0.45.
        mixInto(left_, samples, seconds(tick), gain * std::sqrt(1 - seat.pan));
        mixInto(right_, samples, seconds(tick), gain * std::sqrt(1 + seat.pan));
        mixInto(room_, samples, seconds(tick), gain * seat.room);
    }

    void playTune(const Passage& passage, int tick, Instrument instrument, bool doubled) {
        const std::size_t signs = passage.tune.size() - std::ranges::count(passage.tune, ' ');
        // A missing sign would shift the rest of the tune against its chords. Eight chords need 64
        // signs; an empty tune leaves the passage without a melody.
        if (signs != 0 && signs != 8 * passage.chords.size()) throw std::runtime_error("a tune misses its bars");
        forEachNote(passage.tune, [&](char sign, int at, int length) {
            const Samples& sung = note(instrument, pitch(stepOf(sign), 0), 2 * length);
            put(sung, tick + 2 * at, kLeadSeat);
            put(sung, tick + 2 * at + 3, kEchoSeat);
            if (doubled) put(note(song_.answer, pitch(stepOf(sign), 1), 2 * length), tick + 2 * at, kDoublingSeat);
        });
    }

    void playChord(const Groove& groove, int root, int tick) {
        // A triad: every other step from the root, folded into one octave, with the root an octave
        // lower. Root 4 gives the steps 4, 6 and 1.
        for (int voice = 0; voice < 3; ++voice)
            put(note(strings, pitch((root + 2 * voice) % 7, voice == 0 ? -1 : 0), kTicksPerBar), tick,
                {0.085, 0.6 * (voice - 1), 0.8});
        const int low = root > 3 ? -1 : 0;  // Keeps every root within half an octave of the key.
        forEachNote(groove.bass, [&](char sign, int at, int length) {
            put(note(bass, pitch(root + stepOf(sign), low - 2), length), tick + at, kBassSeat);
        });
        forEachNote(groove.guitar, [&](char sign, int at, int length) {
            const Samples& chord = note(guitar, pitch(root, low - 1), length);
            put(chord, tick + at, kLeftGuitarSeat, forceOf(sign));
            // Slightly late on the other side; played together, the two would merge into one
            // guitar in the middle.
            put(chord, tick + at + 0.14, kRightGuitarSeat, forceOf(sign));
        });
        forEachNote(groove.harp, [&](char sign, int at, int) {
            put(note(harp, pitch(root + stepOf(sign), low), 2), tick + at, kHarpSeat);
        });
    }

    void playDrums(const Groove& groove, int tick, bool endsPassage) {
        const auto strike = [&](std::string_view pattern, const Samples& drum, Seat seat) {
            forEachNote(pattern, [&](char sign, int at, int) { put(drum, tick + at, seat, forceOf(sign)); });
        };
        const bool fill = endsPassage && !song_.loops;
        strike(groove.kick, drums_.kick, kKickSeat);
        strike(groove.hat, drums_.hat, kHatSeat);
        strike(fill ? "....x...xo..ooxx" : groove.snare, drums_.snare, kSnareSeat);
        if (fill) strike("......o...xx.o..", drums_.tom, kSnareSeat);
    }

    void playLastChord(int tick) {
        playChord({.bass = "1-----------", .guitar = "x-----------", .harp = "15ace"}, 0, tick);
        put(note(song_.lead, pitch(0, 1), 12), tick, kLeadSeat);
        put(drums_.kick, tick, kKickSeat);
        put(drums_.crash, tick, kCrashSeat);
    }

    // What rings past the end is laid over the beginning.
    Samples looped(const Samples& samples, int ticks) const {
        // Must not lie past the end of `samples`, so the mix has to last at least `ticks`.
        const auto end = samples.begin() + static_cast<std::ptrdiff_t>(sampleCount(seconds(ticks)));
        Samples loop(samples.begin(), end);
        mixInto(loop, Samples(end, samples.end()));
        return loop;
    }

    const Song& song_;
    const Drums drums_;
    std::map<std::tuple<Instrument, int, int>, Samples> notes_;
    Samples left_, right_, room_;
};

}  // namespace

// The callbacks keep references into kSongs, which lives as long as the program, so they may run
// after this returns.
void addMusic(Catalogue& catalogue) {
    for (const Song& song : kSongs)
        catalogue.add(song.name,
                      [&song](Output& output) { publish(output, song.name, Performance(song).play(), song.loudness); });
}

}  // namespace qv::art::sound
