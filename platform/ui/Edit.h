#pragma once
// A single-line input. Its change handler runs exactly when the text really
// changes, by the user or by code. Typing and pasting stop at MaxLength
// characters; text set from code is never cut (QLineEdit::setMaxLength cuts
// setText too). Use SetText, not setText, from code. The line holds no line
// break: a CR or LF put in becomes a blank.
#include <QLineEdit>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

namespace kolvar {

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // 0, the start value, sets no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int characters) { maxLength_ = characters; }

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
    int maxLength_ = 0;
    bool settingFromCode_ = false;
    std::function<void()> onChange_;
};

}  // namespace kolvar
