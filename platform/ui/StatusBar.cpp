#include "platform/ui/StatusBar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>
#include <climits>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

void CheckPanel(int index) {
    if (index < 0 || index >= TStatusBar::PanelCount) throw EListIndexError(index);
}

// The smallest advance of a cp1251 character that takes room at all.
int NarrowestGlyph(const QFontMetrics& metrics) {
    int narrowest = INT_MAX;
    for (int byte = ' '; byte <= 0xFF; ++byte) {
        const int advance = metrics.horizontalAdvance(QChar(Cp1251ToUnicode(static_cast<unsigned char>(byte))));
        if (advance > 0) narrowest = std::min(narrowest, advance);
    }
    return narrowest == INT_MAX ? 1 : narrowest;
}

// The text up to its first line break and no longer than a row of the
// narrowest glyph across `width` pixels, with half as much again for kerning.
std::string_view ShowablePart(std::string_view text, int width, int narrowestGlyph) {
    const std::size_t characters = static_cast<std::size_t>(std::max(0, width) * 3 / (2 * narrowestGlyph) + 1);
    return text.substr(0, std::min(text.find_first_of("\r\n"), characters));
}

}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
    // Placed by hand, not added: the bar's layout would put spacing between them.
    for (QLabel*& panel : panels_) {
        panel = new QLabel(this);
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setLineWidth(1);
        panel->setIndent(2);
    }
    narrowestGlyph_ = NarrowestGlyph(fontMetrics());
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    constexpr std::array<int, PanelCount - 1> fixedWidths{130, 322};
    int left = 0;
    for (int i = 0; i < PanelCount; ++i) {
        const int width = i < PanelCount - 1 ? fixedWidths[i] : std::max(0, this->width() - left);  // the rest
        panels_[i]->setGeometry(left, 0, width, height());
        left += width;
        ShowPanel(i);
    }
}

void TStatusBar::changeEvent(QEvent* event) {
    QStatusBar::changeEvent(event);
    if (event->type() != QEvent::FontChange) return;
    narrowestGlyph_ = NarrowestGlyph(fontMetrics());
    for (int i = 0; i < PanelCount; ++i) ShowPanel(i);
}

void TStatusBar::ShowPanel(int index) {
    QLabel& panel = *panels_[index];
    panel.setText(ToQString(ShowablePart(texts_[index], panel.width(), narrowestGlyph_)));
}

const std::string& TStatusBar::PanelText(int index) const {
    CheckPanel(index);
    return texts_[index];
}

void TStatusBar::SetPanelText(int index, std::string_view cp1251) {
    CheckPanel(index);
    if (texts_[index] == cp1251) return;
    texts_[index] = cp1251;
    ShowPanel(index);
}

}  // namespace kolvar
