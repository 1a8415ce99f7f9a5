#pragma once
// A single-line input. Its change handler runs exactly when the text really
// changes, by the user or by code. Typing and pasting stop at TypingLimit
// characters; text set from code is never cut (QLineEdit::setMaxLength cuts
// setText too). Use SetText, not setText, from code.
#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace kolvar {

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int TypingLimit = 255;

    explicit TEdit(QWidget* parent = nullptr);

    std::string Text() const;
    void SetText(std::string_view cp1251);
    void OnChange(std::function<void()> handler);

protected:
    // Entered from another control by code, the whole text is selected, so
    // the next key typed replaces it (Qt does this for Tab only).
    void focusInEvent(QFocusEvent* event) override;

private:
    void TextChanged();

    QString shown_;  // the text as the change handler last saw it
    bool settingFromCode_ = false;
    std::function<void()> onChange_;
};

}  // namespace kolvar
