/*
 * Chooses, when the device is made, between sounds played through QSoundEffect and silent ones.
 * Both stand behind the same interfaces, so a caller needs no special case for a machine without
 * an audio output.
 */
#include "platform/ui/SoundDevice.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace kolvar {
namespace {

class TEffectSound : public TSound {
public:
    explicit TEffectSound(const std::filesystem::path& waveFile) {
        effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(waveFile.string())));
    }
    void Play() override { effect_.play(); }
    bool Playing() const override { return effect_.isPlaying(); }

private:
    // Each sound has an effect of its own, so its playing state does not depend on other sounds.
    QSoundEffect effect_;
};

class TEffectDevice : public TSoundDevice {
public:
    std::unique_ptr<TSound> Open(const std::filesystem::path& waveFile) override {
        return std::make_unique<TEffectSound>(waveFile);
    }
};

class TSilentSound : public TSound {
public:
    void Play() override {}
    // As this is never true, TMediaPlayer::Play calls the empty Play each time.
    bool Playing() const override { return false; }
};

class TSilentDevice : public TSoundDevice {
public:
    std::unique_ptr<TSound> Open(const std::filesystem::path&) override { return std::make_unique<TSilentSound>(); }
};

}  // namespace

std::unique_ptr<TSoundDevice> MakeSoundDevice() {
    // Looked up at this moment only; an output that appears later does not change a device already
    // made.
    if (QMediaDevices::audioOutputs().isEmpty()) return std::make_unique<TSilentDevice>();
    return std::make_unique<TEffectDevice>();
}

}  // namespace kolvar
