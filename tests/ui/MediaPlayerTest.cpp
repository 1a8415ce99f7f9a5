/*
 * Runs TMediaPlayer on small wave files, built in memory and written to a temporary folder, with a
 * device that records instead of playing. The player checks the file in its constructor and throws
 * EFileOpenError before the device is asked for anything; otherwise it opens a sound there and
 * starts it from Play. The last test leaves the player out and uses the machine's own device.
 */
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <cstdint>

#include "platform/Errors.h"
#include "platform/ui/MediaPlayer.h"
#include "tests/support/TempFolder.h"

namespace kolvar {
namespace {

// Records which files are played; the test decides when a sound has finished.
class TRecordingSoundDevice : public TSoundDevice {
public:
    // Kept in the device rather than in the sound, which is handed over to the caller of Open, so
    // a test can still read the starts and end the playing. The sounds hold a reference to it, so
    // the device must outlive them.
    struct TState {
        int starts = 0;
        bool playing = false;
    };

    std::unique_ptr<TSound> Open(const std::filesystem::path& waveFile) override {
        opened.push_back(waveFile);
        return std::make_unique<TRecordingSound>(sound);
    }

    std::vector<std::filesystem::path> opened;
    TState sound;

private:
    class TRecordingSound : public TSound {
    public:
        explicit TRecordingSound(TState& state) : state_(state) {}
        void Play() override {
            ++state_.starts;
            state_.playing = true;
        }
        bool Playing() const override { return state_.playing; }

    private:
        TState& state_;
    };
};

// Lowest byte first, as RIFF stores numbers: 8000 is 0x1F40 and gives the bytes 40 1F 00 00.
std::string Le32(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// A body of odd length is followed by a zero byte that the size field leaves out: "odd" has size 3
// but the chunk takes 4 + 4 + 3 + 1 = 12 bytes.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le32(static_cast<std::uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// 8 kHz mono 8-bit PCM.
const std::string kFormat =
    Chunk("fmt ", std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(8000) + std::string("\x01\x00\x08\x00", 4));

// The size counts the form and the chunks but not the 8 bytes before them: for kWave 4 + 24 + 88 =
// 116, in a file of 124 bytes.
std::string Riff(const std::string& form, const std::string& chunks) {
    return "RIFF" + Le32(static_cast<std::uint32_t>(4 + chunks.size())) + form + chunks;
}

// 80 samples at 8000 a second are 10 ms; 0x80 is the silent middle of unsigned 8-bit sound.
const std::string kWave = Riff("WAVE", kFormat + Chunk("data", std::string(80, '\x80')));

class MediaPlayer : public ::testing::Test {
protected:
    testing::TTempFolder folder_;
    TRecordingSoundDevice device_;
};

TEST_F(MediaPlayer, OpensTheWaveFileWhateverTheCaseOfItsName) {
    folder_.WriteBytes("Sound/Button3.wav", kWave);
    const TMediaPlayer player("sound\\BUTTON3.WAV", device_);
    EXPECT_EQ(player.FileName(), "sound\\BUTTON3.WAV");
    // Compared as canonical paths, because the device may get another spelling of the same file;
    // FileName keeps the one passed in.
    ASSERT_EQ(device_.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::canonical(device_.opened[0]),
              std::filesystem::canonical(folder_.Path() / "Sound/Button3.wav"));
}

TEST_F(MediaPlayer, AcceptsAWaveWithOtherChunksBeforeItsData) {
    // The odd-sized LIST chunk comes first, so a reader that forgot the padding byte would miss
    // the format behind it. A data chunk of length 0 is enough.
    folder_.WriteBytes("Sound/Close.wav", Riff("WAVE", Chunk("LIST", "odd") + kFormat + Chunk("data", "")));
    EXPECT_NO_THROW(TMediaPlayer("Sound\\Close.wav", device_));
}

struct TBadWave {
    const char* what;
    std::string bytes;
};

TEST_F(MediaPlayer, AMissingOrInvalidWaveFileCannotBeOpened) {
    // The short format has 14 bytes where kFormat has 16. The cut at 30 falls inside the format
    // chunk, whose body starts at byte 20.
    const TBadWave cases[] = {
        {"empty", ""},
        {"text", "not a sound at all, just some text\r\n"},
        {"another RIFF form", Riff("AVI ", kFormat + Chunk("data", "ab"))},
        {"no format", Riff("WAVE", Chunk("data", "ab"))},
        {"short format", Riff("WAVE", Chunk("fmt ", std::string(14, '\0')) + Chunk("data", "ab"))},
        {"no data", Riff("WAVE", kFormat)},
        {"cut short", kWave.substr(0, 30)},
    };
    for (const TBadWave& c : cases) {
        folder_.WriteBytes("Sound/KeyBoard.wav", c.bytes);
        // Caught by hand to compare the message, which must quote the name as it was passed in.
        try {
            TMediaPlayer player("Sound\\KeyBoard.wav", device_);
            ADD_FAILURE() << c.what << " was opened";
        } catch (const EFileOpenError& error) {
            EXPECT_STREQ(error.what(), "Cannot open file \"Sound\\KeyBoard.wav\"") << c.what;
        }
    }
    EXPECT_THROW(TMediaPlayer("Sound\\Missing.wav", device_), EFileOpenError);
    // None of the failed attempts got as far as the device.
    EXPECT_TRUE(device_.opened.empty());
}

TEST_F(MediaPlayer, PlaysOnWhilePlayingAndFromTheStartOnceFinished) {
    folder_.WriteBytes("Sound/CpuSound.wav", kWave);
    TMediaPlayer player("Sound\\CpuSound.wav", device_);
    EXPECT_EQ(device_.sound.starts, 0);

    player.Play();
    EXPECT_EQ(device_.sound.starts, 1);
    player.Play();  // still playing: plays on
    EXPECT_EQ(device_.sound.starts, 1);

    // Play starts the sound again once Playing() is false; while it was true, the second Play left
    // the count at 1.
    device_.sound.playing = false;  // the sound has finished
    player.Play();
    EXPECT_EQ(device_.sound.starts, 2);
}

// A Play that waited for the end of a half-minute sound would find it over.
// Without an audio output (CI) the device is silent: nothing plays, so the
// player starts the sound afresh at each Play.
TEST_F(MediaPlayer, TheMachinesSoundDeviceReturnsFromPlayWhileTheSoundGoesOn) {
    // One byte per sample, so 30 * 8000 bytes last 30 seconds, far longer than the step from Play
    // to the check of Playing.
    folder_.WriteBytes("Sound/Button1.wav", Riff("WAVE", kFormat + Chunk("data", std::string(30 * 8000, '\x80'))));
    const std::unique_ptr<TSoundDevice> device = MakeSoundDevice();
    const std::unique_ptr<TSound> sound = device->Open(folder_.Path() / "Sound/Button1.wav");
    sound->Play();
    EXPECT_EQ(sound->Playing(), !QMediaDevices::audioOutputs().isEmpty());
}

}  // namespace
}  // namespace kolvar
