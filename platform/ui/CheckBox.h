#pragma once
// A check box whose click handler runs on every change of its state, by the
// user or by code, and never when it is set to the state it has. Use
// SetChecked, not setChecked, from code.
#include <QCheckBox>
#include <functional>

namespace kolvar {

class TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit TCheckBox(QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    // Runs the handler as a plain call, so its failure ends the caller's
    // handler too, as it would from any other code.
    void SetChecked(bool checked);
    void OnClick(std::function<void()> handler);

private:
    void RunHandler();

    std::function<void()> handler_;
    bool settingFromCode_ = false;
};

}  // namespace kolvar
