#pragma once
// How much of a text a frameless line (the line inside a spin edit or an
// editable combo box) shows at the width it has. Qt lays the text out 2
// pixels inside the line's rect less its text margins, and scrolls it once
// the text's advance and the cursor's pixel after it no longer fit there.
#include <QFontMetrics>
#include <QLineEdit>
#include <QString>

namespace kolvar::testing {

inline constexpr int kQtLineInnerMargin = 2;

inline int TextRoom(const QLineEdit& line) {
    const QMargins margins = line.textMargins();
    return line.width() - margins.left() - margins.right() - 2 * kQtLineInnerMargin;
}

inline int RoomNeeded(const QLineEdit& line, const QString& text) {
    return QFontMetrics(line.font()).horizontalAdvance(text) + 1;
}

}  // namespace kolvar::testing
