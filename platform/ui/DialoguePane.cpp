/*
 * Keeps the attributes for coming text in insertion_, apart from the document, and writes each
 * line as one block at the document's end. The SetSel methods build a format holding just their
 * own properties, and MergeSelAttributes lays it over the selection and insertion_. lines_ is
 * counted separately and has to change with the blocks, as LineText checks its index against it.
 */
#include "platform/ui/DialoguePane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/Errors.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/LineStyle.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

QTextBlockFormat CentredParagraph() {
    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::AlignHCenter);
    return paragraph;
}

}  // namespace

TDialoguePane::TDialoguePane(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);  // a long conversation would pile up undo steps
}

void TDialoguePane::SetSelColour(int colour) {
    QTextCharFormat change;
    change.setForeground(ColourFromNumber(colour));
    MergeSelAttributes(change);
}

void TDialoguePane::SetSelFontName(std::string_view cp1251Name) {
    if (cp1251Name.empty()) return;
    QTextCharFormat change;
    change.setFontFamilies({ToQString(cp1251Name.substr(0, kLongestFontName))});
    MergeSelAttributes(change);
}

void TDialoguePane::SetSelSize(int points) {
    if (points < 1) return;
    QTextCharFormat change;
    change.setFontPointSize(points);
    MergeSelAttributes(change);
}

void TDialoguePane::SetSelStyle(bool bold, bool italic) {
    QTextCharFormat change;
    change.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    change.setFontItalic(italic);
    MergeSelAttributes(change);
}

// Merging touches only the properties set in change: after red and then size 12, insertion_ holds
// both.
void TDialoguePane::MergeSelAttributes(const QTextCharFormat& change) {
    QTextCursor selection = textCursor();
    if (selection.hasSelection()) selection.mergeCharFormat(change);
    insertion_.merge(change);
}

void TDialoguePane::AppendLine(std::string_view cp1251) {
    const QTextCharFormat& format = insertion_;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (lines_ == 0) {
        cursor.setBlockFormat(CentredParagraph());
        cursor.setBlockCharFormat(format);
    } else {
        cursor.insertBlock(CentredParagraph(), format);
    }
    cursor.insertText(ToQString(cp1251), format);
    ++lines_;
    moveCursor(QTextCursor::End);                                   // lays the document out to its end
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());  // down to the bottom margin too
}

void TDialoguePane::RemoveLastLine() {
    // A sole line has no break before it to remove, so the document is emptied instead.
    if (lines_ <= 1) {
        Clear();
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    // With lines A and B, this extends the selection from B over the break after A, leaving A as
    // the last block.
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);  // the line break
    cursor.removeSelectedText();
    --lines_;
}

// insertion_ is kept, so the next line still shows in the attributes set before.
void TDialoguePane::Clear() {
    clear();
    lines_ = 0;
}

std::string TDialoguePane::LineText(int index) const {
    if (index < 0 || index >= lines_) throw EListIndexError(index);
    return ToCp1251(document()->findBlockByNumber(index).text());
}

}  // namespace kolvar
