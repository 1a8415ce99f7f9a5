#include "platform/ui/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComplex>
#include <algorithm>

#include "platform/Errors.h"
#include "platform/IntegerConversion.h"
#include "platform/ui/ErrorGuard.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

// The number written in the text, if it is one.
bool ReadNumber(const QString& text, int& number) {
    try {
        number = StrToInt(ToCp1251(text));
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

// Qt's spin box style gives the arrows 14 pixels and starts the text 5
// pixels inside the edge, so a field 44 pixels wide shows three and a half
// digits. Here the arrows take 8 pixels and the line runs from the frame's
// outline to them, so five digits show whole.
class TNarrowArrowsStyle : public QProxyStyle {
public:
    static constexpr int kOutline = 1;
    static constexpr int kArrowsWidth = 8;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_SpinBox) return rect;
        const QRect& whole = option->rect;
        const int arrowsLeft = whole.right() - kOutline - kArrowsWidth + 1;
        if (part == SC_SpinBoxUp || part == SC_SpinBoxDown) {
            rect.setLeft(arrowsLeft);
            rect.setRight(whole.right() - kOutline);
        } else if (part == SC_SpinBoxEditField) {
            rect.setLeft(whole.left() + kOutline);
            rect.setRight(arrowsLeft - 1);
        }
        return rect;
    }
};

// One for every spin edit, over the platform's own style.
QStyle* NarrowArrowsStyle() {
    static QPointer<TNarrowArrowsStyle> style;
    if (!style) {
        style = new TNarrowArrowsStyle;
        style->setParent(QApplication::instance());
    }
    return style;
}

// A line keeps its text 2 pixels from its edges; 1 is enough beside the
// outline and the arrows.
constexpr int kTextMargin = -1;

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    setStyle(NarrowArrowsStyle());
    lineEdit()->setTextMargins(kTextMargin, 0, kTextMargin, 0);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
}

void TSpinEdit::SetLimits(int minValue, int maxValue) {
    minValue_ = minValue;
    maxValue_ = std::max(minValue, maxValue);
}

int TSpinEdit::Value() const {
    int number = 0;
    if (!ReadNumber(text(), number)) return minValue_;
    return Clamped(number);
}

void TSpinEdit::SetValue(int value) { lineEdit()->setText(QString::number(Clamped(value))); }

std::string TSpinEdit::Text() const { return ToCp1251(text()); }

void TSpinEdit::OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

void TSpinEdit::stepBy(int steps) {
    SetValue(Clamped(static_cast<long long>(Value()) + steps));
    selectAll();
}

QValidator::State TSpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;  // any text may be typed; Value() reads it
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
    const int value = Value();
    StepEnabled enabled = StepNone;
    if (value < maxValue_) enabled |= StepUpEnabled;
    if (value > minValue_) enabled |= StepDownEnabled;
    return enabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
    int number = 0;
    if (ReadNumber(text(), number) && Clamped(number) != number) SetValue(number);
    QAbstractSpinBox::focusOutEvent(event);
}

int TSpinEdit::Clamped(long long value) const {
    return static_cast<int>(std::clamp<long long>(value, minValue_, maxValue_));
}

void TSpinEdit::TextChanged() {
    if (text() == shown_) return;
    shown_ = text();
    if (onChange_) RunGuarded(objectName().toStdString(), onChange_);
}

}  // namespace kolvar
