#pragma once
// The read-only dialogue pane: one centred paragraph a line, each line in its
// own colour and font, shown as plain text.
#include <QTextCharFormat>
#include <QTextEdit>
#include <string>
#include <string_view>

namespace kolvar {

class TDialoguePane : public QTextEdit {
    Q_OBJECT

public:
    explicit TDialoguePane(QWidget* parent = nullptr);

    // The attributes of the selected text or, with nothing selected, of the
    // text inserted next. The text inserted next takes them in either case,
    // so a line appended after a change of the selection shows them too.
    void SetSelColour(int colour);                     // colour number
    void SetSelFontName(std::string_view cp1251Name);  // at most its first 31 characters; "" keeps it
    void SetSelSize(int points);                       // below 1 keeps it
    void SetSelStyle(bool bold, bool italic);

    // Appends the cp1251 text (one line, no line break in it) as the new last
    // line in the attributes at the insertion point, and scrolls to it.
    void AppendLine(std::string_view cp1251);
    // Does nothing when the pane is empty.
    void RemoveLastLine();
    void Clear();

    // An empty pane holds no line, though its document holds one empty block.
    int LineCount() const { return lines_; }
    // Throws EListIndexError outside 0 .. LineCount() - 1.
    std::string LineText(int index) const;

private:
    void MergeSelAttributes(const QTextCharFormat& change);

    QTextCharFormat insertion_;  // what the next appended line shows in
    int lines_ = 0;
};

}  // namespace kolvar
