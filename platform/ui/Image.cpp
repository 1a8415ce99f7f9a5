/*
 * Reads a bitmap file whole, decodes it and shows it in a label that scales its pixmap to its own
 * size.
 */
#include "platform/ui/Image.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <optional>
#include <string>

#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/RegularFile.h"

namespace kolvar {

TImage::TImage(QWidget* parent) : QLabel(parent) { setScaledContents(true); }

void TImage::LoadBitmap(std::string_view cp1251Path) {
    const std::optional<std::string> bytes = ReadRegularFile(ResolvePath(cp1251Path));
    if (!bytes) throw EFileOpenError(cp1251Path);
    // Decoded into a local first, so both throws come before the label is touched.
    QImage picture;
    if (!picture.loadFromData(QByteArray::fromStdString(*bytes), "BMP")) throw EInvalidGraphicError(cp1251Path);
    setPixmap(QPixmap::fromImage(picture));
}

bool TImage::HasPicture() const { return !pixmap().isNull(); }

}  // namespace kolvar
