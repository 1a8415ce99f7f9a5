/*
 * Fills a read-only text view from a file of cp1251 lines and gives its text back as such lines.
 */
#include "platform/ui/Memo.h"

#include <QTextBlock>

#include "platform/LineFile.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TMemo::LoadFromFile(std::string_view cp1251Path) {
    // This may throw, so it runs before the old text is replaced.
    const TLineFile file = TLineFile::Load(cp1251Path);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(file.Count()));
    for (std::string_view line : file.Lines()) lines.append(ToQString(line));
    setPlainText(lines.join('\n'));
}

std::vector<std::string> TMemo::Lines() const {
    std::vector<std::string> lines;
    // An empty document still has one block, which would come back as one empty line. A file
    // holding just one empty line therefore gives no lines here.
    if (document()->isEmpty()) return lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines.push_back(ToCp1251(block.text()));
    return lines;
}

}  // namespace kolvar
