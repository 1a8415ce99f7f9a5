#pragma once
// The sound device, behind an interface so tests can record what is played.
#include <filesystem>
#include <memory>

namespace kolvar {

// One wave file, ready to play.
class TSound {
public:
    virtual ~TSound() = default;
    // Starts the sound from its start and returns at once.
    virtual void Play() = 0;
    virtual bool Playing() const = 0;
};

class TSoundDevice {
public:
    virtual ~TSoundDevice() = default;
    // `waveFile` is a checked wave file. A play the device refuses is silent.
    virtual std::unique_ptr<TSound> Open(const std::filesystem::path& waveFile) = 0;
};

// Qt Multimedia on the default audio output; silent when the machine has no
// audio output.
std::unique_ptr<TSoundDevice> MakeSoundDevice();

}  // namespace kolvar
