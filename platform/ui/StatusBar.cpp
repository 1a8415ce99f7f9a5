#include "platform/ui/StatusBar.h"

#include <QLabel>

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
    constexpr std::array<int, PanelCount - 1> fixedWidths{130, 322};
    for (int i = 0; i < PanelCount; ++i) {
        panels_[i] = new QLabel(this);
        panels_[i]->setTextFormat(Qt::PlainText);
        if (i < PanelCount - 1) {
            panels_[i]->setFixedWidth(fixedWidths[i]);
            addWidget(panels_[i]);
        } else {
            addWidget(panels_[i], 1);  // the rest of the bar
        }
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
