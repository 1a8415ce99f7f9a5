#pragma once
// A spin edit: free text holding a whole number between two limits. Its
// value is the number written in the text; text that is no whole number
// reads as the lower limit and stays as typed, a number outside the limits
// reads as the nearer limit and gives way to it when the focus leaves. The
// arrow buttons and the Up and Down keys move the value by 1. The change
// handler runs exactly when the text really changes, by the user or by code.
// Its arrows are narrow, so that five digits show whole in a field 44 pixels
// wide.
#include <QAbstractSpinBox>
#include <QString>
#include <climits>
#include <functional>
#include <string>
#include <string_view>

namespace kolvar {

class TSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit TSpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    int MaxValue() const { return maxValue_; }
    void SetLimits(int minValue, int maxValue);

    int Value() const;
    // A value outside the limits sets the nearer limit.
    void SetValue(int value);

    std::string Text() const;  // cp1251
    void OnChange(std::function<void()> handler);

    void stepBy(int steps) override;

protected:
    QValidator::State validate(QString& input, int& position) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int Clamped(long long value) const;
    void TextChanged();

    int minValue_ = INT_MIN;
    int maxValue_ = INT_MAX;
    QString shown_;  // the text as the change handler last saw it
    std::function<void()> onChange_;
};

}  // namespace kolvar
