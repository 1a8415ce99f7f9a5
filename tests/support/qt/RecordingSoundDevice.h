#pragma once
// A sound device that records the wave file of every play, in order, by its
// file name ("KeyBoard.wav"). Its sounds are never still playing, so every
// play counts.
#include <string>
#include <vector>

#include "platform/ui/SoundDevice.h"

namespace kolvar::testing {

class TRecordingSoundDevice : public TSoundDevice {
public:
    std::unique_ptr<TSound> Open(const std::filesystem::path& waveFile) override;

    std::vector<std::string> played;
};

}  // namespace kolvar::testing
