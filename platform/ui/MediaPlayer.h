#pragma once
// A media player opened at creation on one wave file and played on demand.
#include <QObject>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/SoundDevice.h"

namespace kolvar {

class TMediaPlayer : public QObject {
    Q_OBJECT

public:
    // `fileName` is a cp1251 "\" path. Throws EFileOpenError naming it when
    // the file is missing or is no wave file.
    TMediaPlayer(std::string_view fileName, TSoundDevice& device, QObject* parent = nullptr);

    const std::string& FileName() const { return fileName_; }

    // Returns at once. While the sound still plays it plays on; after it has
    // finished it plays again from the start.
    void Play();

private:
    std::string fileName_;
    std::unique_ptr<TSound> sound_;
};

}  // namespace kolvar
