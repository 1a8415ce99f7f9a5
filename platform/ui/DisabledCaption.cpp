#include "platform/ui/DisabledCaption.h"

#include <QColor>
#include <QFont>
#include <QPainter>

namespace kolvar {

void DrawDisabledCaption(QPainter& painter, const QRect& rect, const QString& caption) {
    constexpr int kFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
    painter.save();
    // Smoothed thin strokes would blend the grey into the face, as light as
    // the greying this replaces; whole pixels keep it #808080.
    QFont font = painter.font();
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(0xFF, 0xFF, 0xFF));
    painter.drawText(rect.translated(1, 1), kFlags, caption);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawText(rect, kFlags, caption);
    painter.restore();
}

}  // namespace kolvar
