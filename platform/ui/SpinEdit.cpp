#include "platform/ui/SpinEdit.h"

#include <QLineEdit>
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

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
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
