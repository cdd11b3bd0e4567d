// A small sequencer: each piece is eight bars of sixteen steps over four chords.
#include "content/sounds/music.h"

#include "content/sounds/synth.h"

namespace kerb::sounds {
namespace {

// The four chords go round twice in the eight bars. The strings below are written for 16 steps, so
// they must change along with this number.
constexpr int stepsPerBar = 16, bars = 8;

/// In a pattern a digit plays that degree of the minor scale (above the chord's root for the bass and the arpeggio,
/// above the key for the tune), '-' holds the note and '.' rests. Drums play on 'x'.
struct Piece {
    const char* name;
    float beatsPerMinute;
    int key;                    // MIDI note
    std::array<int, 4> chords;  // degrees, a bar each
    // One bar each, repeated in every bar. All five need 16 characters, because playing reads each
    // index from 0 to 15.
    std::string_view kick, snare, hat, bass, arpeggio;
    std::string_view tune;  // four bars, joining in for the second half
};

// clang-format off
constexpr Piece pieces[] = {
    {"Menu Music", 96, 45, {0, 5, 2, 6},
     "x.....x...x.....", "....x.......x...", "..x...x...x...x.", "0-----0---4---0-", "0.2.4.7.4.2.4.7.",
     "4---..2-4-7---..5---4-2-0-----..2---..4-6-4---..3---2-1-3-----.."},
    {"City Music", 90, 43, {0, 3, 5, 4},
     "x......x.x......", "....x.......x...", "x.x.x.x.x.x.x.xx", "0--....0.0-.4-6-", "..4..2....4..6..",
     "7--6-4--....2-4-3-----..5-4-3-..2--4-5--....7-6-4-------........"},
    {"Race Music", 140, 40, {0, 0, 5, 6},
     "x...x...x...x...", "....x.......x...", "..x...x...x...xx", "0.000.000.007.00", "0247024702470247",
     "7--7--6-7---4---7--7--8-9---8-7-5--5--7-9---7---8--8--6-4---6---"},
    {"Stunt Music", 128, 47, {2, 6, 0, 5},
     "x...x...x...x...", "....x.......x..x", "..x...x...x...x.", "0.7.0.7.0.7.0.7.", "047.047.047.0479",
     "4-4-6-4-9---8-6-8-----6-3---....4-4-7-4-9---8-7-7-----5-2---...."},
    {"Highway Music", 118, 42, {0, 5, 3, 4},
     "x...x...x...x...", "....x.......x...", "xxx.xxx.xxx.xxx.", "0.0.0.0.0.0.0.07", "0.4.7.4.9.4.7.4.",
     "4-------2---4---5-------7---5---3-------5---7---6-----4-4-------"},
    {"Action Music", 132, 38, {0, 0, 5, 4},
     "x..x..x...x..x..", "....x.......x.x.", "x.xxx.xxx.xxx.xx", "0.00.00.0.00.01.", "7..4..7..4..7.4.",
     "0--0--2-3---2---0--0--2-4-------5--5--4-2---4---4-------1-------"},
};

// Templates for the instruments: `Band::voice` fills in the start, length and pitch of each note.
constexpr Tone padSound{.wave = Wave::Saw, .volume = 0.035f, .attack = 0.3f, .decay = 0.8f, .lowPass = 1100};
constexpr Tone bassSound{.wave = Wave::Saw, .volume = 0.26f, .decay = 1.2f, .lowPass = 420};
constexpr Tone arpeggioSound{.wave = Wave::Triangle, .volume = 0.1f, .decay = 2.5f};
constexpr Tone tuneSound{.wave = Wave::Square, .volume = 0.085f, .attack = 0.015f, .decay = 1,
                         .vibratoRate = 5.5f, .vibratoDepth = 0.005f, .lowPass = 2200};
// clang-format on

static_assert(std::ranges::all_of(pieces, [](const Piece& piece) { return piece.tune.size() == 4 * stepsPerBar; }));

// A step is a quarter of a beat: at 96 beats a minute 60 / 96 / 4 = 0.15625 s, which makes the 128
// steps of the piece last 20 s.
float stepLength(const Piece& piece) { return 60 / piece.beatsPerMinute / 4; }

// Writes one piece onto a track, a bar at a time. It holds references, so the track and the piece
// must outlive it. Drums have their own method, so that an effect can be put on the other
// instruments before they are added.
class Band {
public:
    Band(Track& track, const Piece& piece) : track_(track), piece_(piece) {}

    void playBar(int bar) {
        const int chord = piece_.chords[bar % 4];
        // Degrees 0, 2 and 4 above the root make a triad within the scale. The pattern strikes
        // once and holds for the whole bar.
        for (const int interval : {0, 2, 4}) voice(bar, "0---------------", chord + interval, 1, padSound);
        voice(bar, piece_.bass, chord, 0, bassSound);
        voice(bar, piece_.arpeggio, chord, 2, arpeggioSound);
        // Bars 4 to 7 take the tune's four bars in turn: bar 5 gets characters 16 to 31. The root
        // is 0, as the tune is written above the key and doesn't move with the chord.
        if (bar >= bars / 2) voice(bar, piece_.tune.substr(bar % 4 * stepsPerBar, stepsPerBar), 0, 2, tuneSound);
    }

    void drumBar(int bar) {
        for (int step = 0; step < stepsPerBar; ++step) {
            const float start = at(bar, step);
            if (piece_.kick[step] == 'x')
                track_.tone(
                    {.start = start, .length = 0.16f, .pitch = 130, .endPitch = 40, .volume = 0.55f, .decay = 3});
            if (piece_.snare[step] == 'x')
                track_.hiss({.start = start, .length = 0.16f, .lowPass = 6000, .highPass = 700, .volume = 0.35f});
            if (piece_.hat[step] == 'x')
                track_.hiss({.start = start, .length = 0.04f, .lowPass = 10000, .highPass = 6500, .volume = 0.14f});
        }
    }

private:
    // With bar 0 it also turns a number of steps into a length, as `voice` uses it.
    float at(int bar, int step) const { return float(bar * stepsPerBar + step) * stepLength(piece_); }

    float pitchOf(int degree, int octave) const {
        constexpr int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
        // Degrees past 6 carry into the next octave: degree 9 is 12 + 3 = 15 semitones up, so key
        // 45 gives note 60. A degree must not be negative, or it would index before the scale.
        return noteFrequency(piece_.key + 12 * (octave + degree / 7) + minorScale[degree % 7]);
    }

    // `tone` is taken by value, so the shared template stays as it is while each note overwrites
    // the copy.
    void voice(int bar, std::string_view pattern, int root, int octave, Tone tone) {
        for (int step = 0; step < stepsPerBar; ++step) {
            if (pattern[step] == '.' || pattern[step] == '-') continue;
            // The note ends at the first character that isn't '-'. In "0--....0.0-.4-6-" the first
            // lasts 3 steps; for the 6 the search finds nothing and the pattern's end, 16, is
            // used, which gives 2. A hold can't cross into the next bar, for only one bar is seen
            // here.
            const int end = int(std::min(pattern.find_first_not_of('-', step + 1), pattern.size()));
            tone.start = at(bar, step);
            tone.length = at(0, end - step);
            // The digit adds to the root: a 4 over chord 5 is degree 9.
            tone.pitch = pitchOf(root + pattern[step] - '0', octave);
            track_.tone(tone);
        }
    }

    Track& track_;
    const Piece& piece_;
};

}  // namespace

ClipPtr music(Music which) {
    const Piece& piece = pieces[int(which)];
    const float step = stepLength(piece);
    // `pieces` lasts as long as the program, so the recipe may keep a reference to its row. The
    // length is exactly eight bars, which keeps the beat steady when the loop comes round.
    return loopingSound(piece.name, step * stepsPerBar * bars, [&piece, step](Track& track) {
        Band band(track, piece);
        for (int bar = 0; bar < bars; ++bar) band.playBar(bar);
        track.echo(3 * step, 0.22f);  // before the drums, which stay dry
        for (int bar = 0; bar < bars; ++bar) band.drumBar(bar);
        track.drive(2);  // rounds off the drums, so that the tune can be loud enough to hear over an engine
    });
}

}  // namespace kerb::sounds
