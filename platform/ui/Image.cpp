#include "platform/ui/Image.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/Paths.h"

namespace kolvar {

TImage::TImage(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

void TImage::LoadBitmap(std::string_view cp1251Path) {
    const std::filesystem::path file = ResolvePath(cp1251Path);
    QFile bytes(QString::fromStdString(file.string()));
    if (!bytes.open(QIODevice::ReadOnly)) throw EFileOpenError(cp1251Path);
    QImage picture;
    if (!picture.loadFromData(bytes.readAll(), "BMP")) throw EInvalidGraphicError(cp1251Path);
    setPixmap(QPixmap::fromImage(picture));
}

bool TImage::HasPicture() const { return !pixmap().isNull(); }

}  // namespace kolvar
