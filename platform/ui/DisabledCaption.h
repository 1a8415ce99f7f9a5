#pragma once
// The caption of a disabled button as the classic desktop drew it: dark grey
// with a white copy one pixel right and down. It reads as disabled and stays
// legible on any face colour, whatever colour the caption was given.
#include <QRect>
#include <QString>

class QPainter;

namespace kolvar {

// Centres `caption` in `rect` in the painter's font.
void DrawDisabledCaption(QPainter& painter, const QRect& rect, const QString& caption);

}  // namespace kolvar
