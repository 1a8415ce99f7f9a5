/*
 * Ties one wave file to one sound of the given device, and starts that sound only while it is not
 * playing.
 */
#include "platform/ui/MediaPlayer.h"

#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/ui/WaveFile.h"

namespace kolvar {

TMediaPlayer::TMediaPlayer(std::string_view fileName, TSoundDevice& device, QObject* parent)
    : QObject(parent), fileName_(fileName) {
    const std::filesystem::path file = ResolvePath(fileName_);
    // Checked first, so the device is asked to open only a wave file.
    if (!IsWaveFile(file)) throw EFileOpenError(fileName_);
    sound_ = device.Open(file);
}

void TMediaPlayer::Play() {
    if (!sound_->Playing()) sound_->Play();
}

}  // namespace kolvar
