/*
 * Checks sound playing at three points: the MCI command strings, the parsing of wave files and the
 * output through ALSA. No sound files are needed: small helpers build wave files in memory from
 * chunks, and both the parser cases and the ALSA test use them. The MCI player gets a function
 * that records commands instead of sending them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound_player.h"
#include "platform/wave_file.h"

#ifndef _WIN32
#include "platform/posix/alsa_output.h"
#endif

namespace platform {
namespace {

using namespace std::string_literals;

std::vector<std::u16string> mciCommandsFor(const std::u16string& file) {
  std::vector<std::u16string> sent;
  // The lambda fills the local list by reference, which works because the player is used and gone
  // before the list is returned. The order of the commands is kept, so the tests also check that
  // the wait comes before the close.
  MciSoundPlayer player([&](const std::u16string& command) { sent.push_back(command); });
  player.play(file);
  return sent;
}

TEST(MciSoundPlayer, OpensTheQuotedNamePlaysItToItsEndAndClosesIt) {
  EXPECT_EQ(mciCommandsFor(u"C:\\My Music\\チャイム 1.mid"),
            (std::vector<std::u16string>{u"open \"C:\\My Music\\チャイム 1.mid\" alias MIDIFILE",
                                         u"play MIDIFILE notify", u"play MIDIFILE wait",
                                         u"close MIDIFILE"}));
}

TEST(MciSoundPlayer, ANameThatWouldEndTheQuoteSendsNothing) {
  // Two names hold a double quote; the third holds none but has CR LF, so it covers the
  // control-character rule by itself.
  for (const std::u16string& name :
       {std::u16string(u"a.wav\" alias MIDIFILE wait"), std::u16string(u"a\"b.wav"),
        std::u16string(u"a.wav\r\nclose all")}) {
    EXPECT_TRUE(mciCommandsFor(name).empty());
    EXPECT_FALSE(fitsMciCommand(name));
  }
  EXPECT_TRUE(fitsMciCommand(u"C:\\音\\alarm (1).wav"));
}

// Little-endian fields of a wave file.
std::string le(uint32_t value, int width) {
  std::string s;
  // Lowest byte first: 1000 (0x3E8) in width 4 becomes E8 03 00 00.
  for (int i = 0; i < width; ++i) s += static_cast<char>((value >> (8 * i)) & 0xFF);
  return s;
}

// The size field counts the body without its padding, while an odd body gets one zero byte so that
// the next chunk starts at an even offset. "abc" has size 3 but takes 12 bytes with its header.
// The s suffix matters: a plain "\0" would become an empty string.
std::string chunk(const std::string& id, const std::string& body) {
  return id + le(static_cast<uint32_t>(body.size()), 4) + body + (body.size() % 2 ? "\0"s : ""s);
}

std::string formatChunk(uint16_t tag, unsigned channels, unsigned rate, unsigned bits,
                        int blockAlign = -1) {
  // A negative blockAlign means the regular value, such as 2 * 16 / 8 = 4. Cases pass their own to
  // break the rule, or where the division would round down: 12-bit mono would give 1, so that case
  // passes 2.
  const unsigned align = blockAlign < 0 ? channels * bits / 8 : static_cast<unsigned>(blockAlign);
  std::string body =
      le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) + le(bits, 2);
  return chunk("fmt ", body);
}

std::string extensibleFormatChunk(uint16_t subTag, unsigned channels, unsigned rate,
                                  unsigned bits) {
  // The tag 0xFFFE moves the real format into an extension of 22 bytes: valid bits, channel mask,
  // then a sub-format whose first two bytes are the ordinary tag. The last 14 bytes are filler, so
  // a parser that compared the whole sub-format would fail the extensible case.
  const unsigned align = channels * bits / 8;
  std::string body = le(0xFFFE, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) +
                     le(align, 2) + le(bits, 2) + le(22, 2) + le(bits, 2) + le(3, 4) +
                     le(subTag, 2) + std::string(14, '\x10');
  return chunk("fmt ", body);
}

std::string riff(const std::string& chunks) {
  // The 4 counts the "WAVE" mark, which belongs to the RIFF body.
  return "RIFF" + le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

struct WaveCase {
  const char* what;
  std::string bytes;
  std::optional<SampleFormat> format;  // nothing: not playable
  unsigned channels = 0;
  unsigned rate = 0;
  size_t frames = 0;
};

TEST(WaveFile, FormatsWeCanPlayAndFilesWeCannot) {
  // 24 bytes divide evenly by the frame sizes of the complete playable cases: 6 frames of 4 bytes
  // in 16-bit stereo, 8 of 3 in 24-bit mono. The case cut short promises 1000 bytes but has 10,
  // which makes two frames of 4 and drops the last 2 bytes.
  const std::string samples(24, '\x11');
  const std::vector<WaveCase> cases = {
      {"16-bit stereo", riff(formatChunk(1, 2, 44100, 16) + chunk("data", samples)),
       SampleFormat::Signed16, 2, 44100, 6},
      {"8-bit mono", riff(formatChunk(1, 1, 8000, 8) + chunk("data", samples)),
       SampleFormat::Unsigned8, 1, 8000, 24},
      {"24-bit mono", riff(formatChunk(1, 1, 48000, 24) + chunk("data", samples)),
       SampleFormat::Signed24, 1, 48000, 8},
      {"32-bit float", riff(formatChunk(3, 1, 48000, 32) + chunk("data", samples)),
       SampleFormat::Float32, 1, 48000, 6},
      {"extensible 32-bit", riff(extensibleFormatChunk(1, 2, 96000, 32) + chunk("data", samples)),
       SampleFormat::Signed32, 2, 96000, 3},
      {"odd chunk before the format, padded",
       riff(chunk("LIST", "abc") + formatChunk(1, 1, 8000, 16) + chunk("data", samples)),
       SampleFormat::Signed16, 1, 8000, 12},
      {"data before the format", riff(chunk("data", samples) + formatChunk(1, 1, 8000, 16)),
       SampleFormat::Signed16, 1, 8000, 12},
      {"data cut short: whole frames only",
       riff(formatChunk(1, 2, 8000, 16)) + "data" + le(1000, 4) + std::string(10, '\x11'),
       SampleFormat::Signed16, 2, 8000, 2},
      {"not a RIFF file", "MThd\0\0\0\6"s, {}},
      {"no format chunk", riff(chunk("data", samples)), {}},
      {"no data chunk", riff(formatChunk(1, 1, 8000, 16)), {}},
      {"compressed (ADPCM)", riff(formatChunk(2, 1, 8000, 4) + chunk("data", samples)), {}},
      {"12-bit PCM", riff(formatChunk(1, 1, 8000, 12, 2) + chunk("data", samples)), {}},
      {"block size not channels times sample size",
       riff(formatChunk(1, 2, 8000, 16, 3) + chunk("data", samples)),
       {}},
      {"no channels", riff(formatChunk(1, 0, 8000, 16) + chunk("data", samples)), {}},
      {"no sample rate", riff(formatChunk(1, 1, 0, 16) + chunk("data", samples)), {}},
      {"format chunk too short",
       riff(chunk("fmt ", le(1, 2) + le(1, 2)) + chunk("data", samples)),
       {}},
      {"chunk size past the end", "RIFF\0\0\0\0WAVEfmt \xFF\xFF\xFF\xFF"s, {}},
  };
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto wave = parseWave(c.bytes);
    // An ASSERT, because the checks below dereference both optionals; it ends the test at the
    // first mismatch.
    ASSERT_EQ(wave.has_value(), c.format.has_value());
    if (!wave) continue;
    EXPECT_EQ(wave->format, *c.format);
    EXPECT_EQ(wave->channels, c.channels);
    EXPECT_EQ(wave->sampleRate, c.rate);
    EXPECT_EQ(wave->frames(), c.frames);
    // The samples themselves must be trimmed to whole frames, not just the frame count: 8 bytes
    // remain of the 10 in the case cut short.
    EXPECT_EQ(wave->samples.size(), c.frames * wave->frameBytes);
  }
}

#ifndef _WIN32
// ALSA's "file" device writes what it is given to a file: the samples reach
// the sound output unchanged, in the format the wave declares.
TEST(AlsaOutput, PlaysEveryFrameInTheWavesFormat) {
  const auto out = std::filesystem::temp_directory_path() / "dayleaf_alsa_output_test.raw";
  struct Format {
    unsigned bits;
    uint16_t tag;
  };
  for (const Format f : {Format{8, 1}, Format{16, 1}, Format{24, 1}, Format{32, 3}}) {
    SCOPED_TRACE(f.bits);
    std::string samples;
    // Two channels of 441 frames are 10 ms at 44100 Hz: 882 bytes at 8 bits, 3528 at 32. Steps of
    // 7 run through all 256 byte values before repeating, so lost, swapped or converted samples
    // show up in the comparison.
    for (int i = 0; i < 2 * 441 * static_cast<int>(f.bits) / 8; ++i) {
      samples += static_cast<char>(i * 7);
    }
    const std::string file = riff(formatChunk(f.tag, 2, 44100, f.bits) + chunk("data", samples));
    const auto wave = parseWave(file);
    ASSERT_TRUE(wave);
    // The formats share one output file; removing it keeps an earlier format's samples from being
    // read as this one's.
    std::filesystem::remove(out);
    const std::string device = "file:'" + out.string() + "',raw";
    // The skip leaves the whole test, not just this format.
    if (!playOnAlsa(*wave, device.c_str())) GTEST_SKIP() << "ALSA is not installed here";
    std::ifstream in(out, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, samples);
  }
  std::filesystem::remove(out);
}

#endif

}  // namespace
}  // namespace platform
