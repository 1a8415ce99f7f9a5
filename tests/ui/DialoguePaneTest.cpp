#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

const TLineStyle kUser{255, "Arial", 12, true, false};
const TLineStyle kCpu{16711680, "Courier New", 10, false, true};

class DialoguePane : public ::testing::Test {
protected:
    QTextBlock Line(int index) const { return pane_.document()->findBlockByNumber(index); }

    // The format of every piece of the line's text.
    std::vector<QTextCharFormat> Formats(int index) const {
        std::vector<QTextCharFormat> formats;
        for (auto piece = Line(index).begin(); !piece.atEnd(); ++piece)
            formats.push_back(piece.fragment().charFormat());
        return formats;
    }

    void ExpectStyle(int index, const TLineStyle& style) const {
        const std::vector<QTextCharFormat> formats = Formats(index);
        ASSERT_FALSE(formats.empty()) << "line " << index;
        for (const QTextCharFormat& format : formats) {
            EXPECT_EQ(format.foreground().color(), ColourFromNumber(style.colour)) << "line " << index;
            EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{ToQString(style.fontName)});
            EXPECT_EQ(format.fontPointSize(), style.pointSize);
            EXPECT_EQ(format.fontWeight() == QFont::Bold, style.bold);
            EXPECT_EQ(format.fontItalic(), style.italic);
        }
        EXPECT_EQ(Line(index).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    TDialoguePane pane_;
};

TEST_F(DialoguePane, StartsEmptyAndReadOnly) {
    EXPECT_EQ(pane_.LineCount(), 0);
    EXPECT_TRUE(pane_.isReadOnly());
}

TEST_F(DialoguePane, AppendsPlainTextLinesEachInItsOwnStyle) {
    pane_.AppendLine("<b>x</b>", kUser);
    pane_.AppendLine(Utf8ToCp1251("Привет & до свидания"), kCpu);
    pane_.AppendLine("", kUser);

    ASSERT_EQ(pane_.LineCount(), 3);
    EXPECT_EQ(pane_.LineText(0), "<b>x</b>");
    EXPECT_EQ(pane_.LineText(1), Utf8ToCp1251("Привет & до свидания"));
    EXPECT_EQ(pane_.LineText(2), "");
    EXPECT_EQ(pane_.toPlainText(), QString::fromUtf8("<b>x</b>\nПривет & до свидания\n"));
    ExpectStyle(0, kUser);
    ExpectStyle(1, kCpu);
    EXPECT_EQ(Line(2).charFormat().foreground().color(), ColourFromNumber(kUser.colour));
}

TEST_F(DialoguePane, ASizeBelowOneKeepsThePanesOwnSize) {
    TLineStyle noSize = kUser;
    noSize.pointSize = 0;
    pane_.AppendLine("x", noSize);
    EXPECT_FALSE(Formats(0).front().hasProperty(QTextFormat::FontPointSize));
}

TEST_F(DialoguePane, RemoveLastLineKeepsTheLinesBeforeAsTheyWere) {
    pane_.AppendLine("first", kUser);
    pane_.AppendLine("second", kCpu);
    pane_.AppendLine("third", kUser);

    pane_.RemoveLastLine();
    ASSERT_EQ(pane_.LineCount(), 2);
    EXPECT_EQ(pane_.toPlainText(), "first\nsecond");
    ExpectStyle(1, kCpu);

    pane_.RemoveLastLine();
    pane_.RemoveLastLine();
    EXPECT_EQ(pane_.LineCount(), 0);
    EXPECT_EQ(pane_.toPlainText(), "");
    pane_.RemoveLastLine();
    EXPECT_EQ(pane_.LineCount(), 0);

    pane_.AppendLine("again", kCpu);
    EXPECT_EQ(pane_.toPlainText(), "again");
    ExpectStyle(0, kCpu);
}

TEST_F(DialoguePane, ClearEmptiesThePane) {
    pane_.AppendLine("first", kUser);
    pane_.AppendLine("second", kCpu);
    pane_.Clear();
    EXPECT_EQ(pane_.LineCount(), 0);
    EXPECT_EQ(pane_.toPlainText(), "");
    pane_.AppendLine("new", kUser);
    EXPECT_EQ(pane_.LineCount(), 1);
    ExpectStyle(0, kUser);
}

TEST_F(DialoguePane, LineTextOutsideTheLinesIsAListIndexError) {
    EXPECT_THROW(pane_.LineText(0), EListIndexError);
    pane_.AppendLine("one", kUser);
    EXPECT_THROW(pane_.LineText(1), EListIndexError);
    EXPECT_THROW(pane_.LineText(-1), EListIndexError);
}

TEST_F(DialoguePane, AppendingScrollsToTheNewLine) {
    pane_.resize(200, 80);
    pane_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane_));
    for (int i = 0; i < 40; ++i) pane_.AppendLine("line " + std::to_string(i), kUser);
    QScrollBar* bar = pane_.verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace kolvar
