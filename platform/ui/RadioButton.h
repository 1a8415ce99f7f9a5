#pragma once
// A radio button. Its click handler runs when it becomes the chosen one of
// its group (the buttons of one parent), by mouse, keyboard or code. Unlike
// Qt's, SetChecked(false) takes the mark off the chosen one too, which
// leaves its group with none chosen. Tab stops at the chosen button of a
// group only (none when none is chosen); the arrow keys move to the next
// button of the group and choose it; a click focuses any button.
#include <QRadioButton>
#include <functional>

namespace kolvar {

class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit TRadioButton(QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked);
    void OnClick(std::function<void()> handler);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void Toggled(bool checked);
    void TabStopWhenChosen();

    std::function<void()> handler_;
};

}  // namespace kolvar
