#pragma once
// A picture control: a Windows bitmap loaded from a "\" path and stretched to
// the control's frame. Without a picture it shows nothing.
#include <QLabel>
#include <string_view>

namespace kolvar {

class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // Throws EFileOpenError when the file is missing or no regular file, and
    // EInvalidGraphicError when it holds no bitmap; the control keeps its
    // picture either way.
    void LoadBitmap(std::string_view cp1251Path);
    bool HasPicture() const;
};

}  // namespace kolvar
