#include "platform/ui/StatusBar.h"

#include <QLabel>
#include <algorithm>

#include "platform/Errors.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

void CheckPanel(int index) {
    if (index < 0 || index >= TStatusBar::PanelCount) throw EListIndexError(index);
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
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    constexpr std::array<int, PanelCount - 1> fixedWidths{130, 322};
    int left = 0;
    for (int i = 0; i < PanelCount; ++i) {
        const int width = i < PanelCount - 1 ? fixedWidths[i] : std::max(0, this->width() - left);  // the rest
        panels_[i]->setGeometry(left, 0, width, height());
        left += width;
    }
}

const std::string& TStatusBar::PanelText(int index) const {
    CheckPanel(index);
    return texts_[index];
}

void TStatusBar::SetPanelText(int index, std::string_view cp1251) {
    CheckPanel(index);
    if (texts_[index] == cp1251) return;
    texts_[index] = cp1251;
    panels_[index]->setText(ToQString(cp1251));
}

}  // namespace kolvar
