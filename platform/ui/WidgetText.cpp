/*
 * Converts text between cp1251 bytes and Qt's UTF-16 one character at a time, in both directions
 * through the platform's own table.
 */
#include "platform/ui/WidgetText.h"

#include "platform/Cp1251.h"

namespace kolvar {

QString ToQString(std::string_view cp1251) {
    // Each byte gives exactly one QChar, so the size is known beforehand and the loop fills every
    // uninitialised place.
    QString text(static_cast<qsizetype>(cp1251.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : cp1251) *out++ = QChar(Cp1251ToUnicode(static_cast<unsigned char>(c)));
    return text;
}

std::string ToCp1251(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A surrogate pair is one character outside cp1251: one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // The ++i steps over the low half, which would otherwise be converted again as a
            // character of its own.
            out += Cp1251FromUnicode(QChar::surrogateToUcs4(c, text[++i]));
        } else {
            out += Cp1251FromUnicode(c.unicode());
        }
    }
    return out;
}

}  // namespace kolvar
