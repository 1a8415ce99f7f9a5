#pragma once
// A menu item. Its caption is cp1251 ("&" marks the accelerator, "-" makes it
// a separator line that still answers its short cut); its check mark changes
// only where code sets it; its short cut (QAction::setShortcut) wins over the
// focused control's own use of the key while the item is enabled. An item
// belongs to its window: parent it to the window or to one of its menus.
#include <QAction>
#include <functional>
#include <string>
#include <string_view>

namespace kolvar {

class TMenuItem : public QAction {
    Q_OBJECT

public:
    explicit TMenuItem(QObject* parent = nullptr);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view cp1251);

    // Qt would toggle a checkable action on every trigger.
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    void OnClick(std::function<void()> handler);
    // Runs the handler, as a user's choice of the item does, only while the
    // item is enabled.
    void Click();

private:
    void Triggered();

    std::string caption_;
    std::function<void()> handler_;
    bool checked_ = false;
};

}  // namespace kolvar
