/*
 * Hands out sounds that append their file name to the device's one list on each play, which keeps
 * the order across all its sounds.
 */
#include "tests/support/qt/RecordingSoundDevice.h"

namespace kolvar::testing {
namespace {

class TRecordedSound : public TSound {
public:
    TRecordedSound(std::vector<std::string>& played, std::string name) : played_(played), name_(std::move(name)) {}
    void Play() override { played_.push_back(name_); }
    bool Playing() const override { return false; }

private:
    // Refers into the device, which must outlive its sounds.
    std::vector<std::string>& played_;
    std::string name_;
};

}  // namespace

std::unique_ptr<TSound> TRecordingSoundDevice::Open(const std::filesystem::path& waveFile) {
    return std::make_unique<TRecordedSound>(played, waveFile.filename().string());
}

}  // namespace kolvar::testing
