/*
 * Records a short film, plays it back and checks the pictures, the timing and the handling of bad
 * files. The fixture paints and saves the film anew for each of its tests, and the player, the
 * plain decoder and the read-ahead then work from that file. Pictures that went through
 * compression are compared with a tolerance, while two ways of decoding the same data must agree
 * to the bit. The last test needs no film and checks the conversion of colour rows against that of
 * single pixels.
 */
#include <bit>
#include <cstring>
#include <fstream>

#include "engine/video/video_colour.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_encoder.h"
#include "engine/video/video_player.h"
#include "engine/video/video_read_ahead.h"
#include "support/fixtures.h"

namespace kerb {
namespace {

constexpr int width = 100, height = 54;  // not whole blocks

/// A second of film. The top left is red; the rest goes from black to white.
class VideoTest : public EngineTest {
protected:
    VideoTest() {
        // Ten pictures at ten a second make the film one second long.
        VideoEncoder encoder({width, height, 10});
        for (int i = 0; i < 10; ++i) {
            encoder.add(*paintTexture(width, height, [i](Vec2 uv) {
                // Picture i is i / 9 bright, so the first is black and the last white, which lets
                // a test tell the moment from the shade.
                return uv.x < 0.5f && uv.y > 0.5f ? colours::red : colours::white.shaded(float(i) / 9);
            }));
        }
        // A failed save must return false and leave the encoder able to save the same pictures
        // again below.
        EXPECT_FALSE(encoder.save(data.path() / "no such folder/film.ogv"));
        EXPECT_TRUE(encoder.save(film));
        player.finished.add([this] { ++endings; });
    }

    Vec3 shown(int x, int y) {
        const Colour colour = player.target->at(x, y).colour();
        return {colour.r, colour.g, colour.b};
    }

    // Members are initialised before the constructor's body runs, so the path and the player are
    // ready for it although they are declared below it.
    const std::filesystem::path film = data.path() / "film.ogv";
    VideoPlayer& player = Object::create("Player").add<VideoPlayer>();
    int endings = 0;
};

TEST_F(VideoTest, PlaysWhatWasRecordedTheRightWayUpAndInTime) {
    player.clip = film;
    ASSERT_TRUE(player.prepare());
    EXPECT_FLOAT_EQ(player.length(), 1);
    // The target has the size of the film, not one rounded up to whole blocks.
    ASSERT_EQ(player.target->width, width);
    ASSERT_EQ(player.target->height, height);
    // Row 0 is the bottom one, so the red top left lies at height - 1. Preparing alone already
    // shows the first picture.
    EXPECT_TRUE(near(shown(0, height - 1), {1, 0, 0}, 0.08f));
    EXPECT_TRUE(near(shown(0, 0), Vec3(0), 0.08f));

    // The second round shows that play starts over after the end and reports its finish again.
    for (int viewing = 0; viewing < 2; ++viewing) {
        player.play();
        wait(0.55f);
        // At 0.55 s picture 5 is due, with a brightness of 5 / 9.
        EXPECT_TRUE(near(shown(width - 1, 0), Vec3(5.f / 9), 0.08f));
        EXPECT_EQ(endings, viewing);
        wait(0.6f);
        // The film is over by now, and its last picture stays on the target.
        EXPECT_TRUE(near(shown(width - 1, 0), Vec3(1), 0.08f));
        EXPECT_EQ(endings, viewing + 1);
    }
}

TEST_F(VideoTest, AMissingOrDamagedFilmIsOneLineAndFinishes) {
    std::ifstream in(film, std::ios::binary);
    const std::string whole(std::istreambuf_iterator<char>(in), {});
    std::string garbled = whole;
    garbled[whole.size() - 100] ^= 0x55;

    // In turn: no file, an empty one, one that is no film, one cut short by 40 bytes, and one with
    // a single byte changed.
    const std::optional<std::string> contents[] = {std::nullopt, "", std::string(900, 'x'),
                                                   whole.substr(0, whole.size() - 40), garbled};
    for (const auto& content : contents) {
        player.clip = data.path() / "bad.ogv";
        // The missing file has to come first, since the later cases write to the same path. The
        // stream is a temporary, so the file is closed before the player opens it.
        if (content) std::ofstream(player.clip, std::ios::binary) << *content;
        endings = 0;
        // The capture spans both prepare and play, which may print one line between them.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(player.prepare());
        player.play();
        wait(0.1f);
        EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1);
        // The finish is still reported, so whoever waits for the film goes on.
        EXPECT_EQ(endings, 1);
        EXPECT_EQ(player.length(), 0);
    }
}

TEST_F(VideoTest, ReadingAheadGivesThePicturesThatDecodingWhenDueGives) {
    // Each picture in turn, then repeats and gaps, then a late start with a long jump.
    for (const std::vector<int>& asked : {std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 0, 4, 5, 5, 9}, {3, 8, 9}}) {
        VideoDecoder decoder(film);
        VideoReadAhead ahead(film);
        Texture expected, picture;
        // No frame is -1, so the first one asked for counts as new.
        for (int last = -1; const int frame : asked) {
            decoder.decode(frame, expected);
            const unsigned revision = picture.revision;
            ahead.decode(frame, picture);
            ASSERT_EQ(picture.width, width);
            ASSERT_EQ(picture.pixels.size(), expected.pixels.size());
            EXPECT_EQ(
                std::memcmp(picture.pixels.data(), expected.pixels.data(), expected.pixels.size() * sizeof(Pixel)), 0)
                << "frame " << frame;
            // For 0, 0, 4 the revision grows by 1, 0 and 1: asking for the same frame again must
            // not mark the picture as changed.
            EXPECT_EQ(picture.revision, revision + (frame != std::exchange(last, frame)));  // so that it is sent again
        }
    }
}

TEST(VideoColour, ARowComesOutAsItsPixelsOneByOne) {
    std::array<std::vector<std::uint8_t>, 3> planes;  // brightness, blue, red: every value, in no order
    for (int plane = 0; auto& samples : planes) {
        // The factors 37, 39 and 41 are odd, so 256 samples in a row take each byte value once.
        // The 700 samples reach past the last column read, 599.
        for (int i = 0; i < 700; ++i) samples.push_back(std::uint8_t(i * (37 + 2 * plane) + plane * 11));
        ++plane;
    }
    for (const bool halved : {false, true}) {
        // Odd starts and uneven lengths make a row begin in the middle of a shared colour sample
        // and end on a remainder.
        for (const auto [first, count] : {std::pair{0, 1}, {0, 600}, {1, 257}, {3, 512}}) {
            std::vector<Pixel> row(static_cast<std::size_t>(count));
            video::toPixelRow(planes[0].data(), planes[1].data(), planes[2].data(), first, count, halved, row.data());
            for (int x = 0; x < count; ++x) {
                // Shifting by a bool halves the column or leaves it: column 5 uses sample 2 when
                // halved and 5 otherwise.
                const int column = first + x, sample = column >> halved;
                const Pixel expected = video::toPixel(planes[0][column], planes[1][sample], planes[2][sample]);
                ASSERT_EQ(std::bit_cast<std::uint32_t>(row[x]), std::bit_cast<std::uint32_t>(expected))
                    << "halved " << halved << ", from " << first << ", at " << x;
            }
        }
    }
}

}  // namespace
}  // namespace kerb
