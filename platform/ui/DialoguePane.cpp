#include "platform/ui/DialoguePane.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/Errors.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

QTextBlockFormat CentredParagraph() {
    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::AlignHCenter);
    return paragraph;
}

QTextCharFormat CharacterFormat(const TLineStyle& style) {
    QTextCharFormat format;
    format.setForeground(ColourFromNumber(style.colour));
    format.setFontFamilies({ToQString(style.fontName)});
    if (style.pointSize >= 1) format.setFontPointSize(style.pointSize);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    return format;
}

}  // namespace

TDialoguePane::TDialoguePane(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);  // a long conversation would pile up undo steps
}

void TDialoguePane::AppendLine(std::string_view cp1251, const TLineStyle& style) {
    const QTextCharFormat format = CharacterFormat(style);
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
    moveCursor(QTextCursor::End);  // lays the document out to its end
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());  // down to the bottom margin too
}

void TDialoguePane::RemoveLastLine() {
    if (lines_ <= 1) {
        Clear();
        return;
    }
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);  // the line break
    cursor.removeSelectedText();
    --lines_;
}

void TDialoguePane::Clear() {
    clear();
    lines_ = 0;
}

std::string TDialoguePane::LineText(int index) const {
    if (index < 0 || index >= lines_) throw EListIndexError(index);
    return ToCp1251(document()->findBlockByNumber(index).text());
}

}  // namespace kolvar
