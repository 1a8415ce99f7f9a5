#pragma once
// The read-only dialogue pane: one centred paragraph a line, each line in its
// own colour and font, shown as plain text.
#include <QTextEdit>
#include <string>
#include <string_view>

#include "platform/ui/LineStyle.h"

namespace kolvar {

class TDialoguePane : public QTextEdit {
    Q_OBJECT

public:
    explicit TDialoguePane(QWidget* parent = nullptr);

    // Appends the cp1251 text (one line, no line break in it) as the new last
    // line in `style`, and scrolls to it.
    void AppendLine(std::string_view cp1251, const TLineStyle& style);
    // Does nothing when the pane is empty.
    void RemoveLastLine();
    void Clear();

    // An empty pane holds no line, though its document holds one empty block.
    int LineCount() const { return lines_; }
    // Throws EListIndexError outside 0 .. LineCount() - 1.
    std::string LineText(int index) const;

private:
    int lines_ = 0;
};

}  // namespace kolvar
