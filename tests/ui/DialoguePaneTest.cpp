/*
 * Checks a read-only pane that shows a dialogue line by line. The SetSel calls set attributes for
 * the selected text and for the lines to come, and AppendLine adds a line with the attributes in
 * force, so a test that sets just some of them inherits the others. The fixture's Append sets them
 * all first. ExpectStyle reads the formats back from the pane's Qt document, so the tests see how
 * the text is styled as well as what it says.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/ui/ColourNumber.h"
#include "platform/ui/DialoguePane.h"
#include "platform/ui/LineStyle.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

// The two styles differ in every attribute, so one that leaks into the other's line is noticed.
// The highest byte of a colour number is blue: 255 is red and 16711680, or 0xFF0000, is blue.
const TLineStyle kUser{255, "Arial", 12, true, false};
const TLineStyle kCpu{16711680, "Courier New", 10, false, true};

class DialoguePane : public ::testing::Test {
protected:
    // As the main window shows a user or program line.
    void Append(std::string_view text, const TLineStyle& style) {
        pane_.SetSelColour(style.colour);
        pane_.SetSelFontName(style.fontName);
        pane_.SetSelSize(style.pointSize);
        pane_.SetSelStyle(style.bold, style.italic);
        pane_.AppendLine(text);
    }

    // Lines count from 0; past the last one Qt returns an invalid block.
    QTextBlock Line(int index) const { return pane_.document()->findBlockByNumber(index); }

    // The format of every piece of the line's text.
    std::vector<QTextCharFormat> Formats(int index) const {
        // A fragment is a run of characters with one format, so a line in a single style normally
        // gives one entry and a line without text gives none.
        std::vector<QTextCharFormat> formats;
        for (auto piece = Line(index).begin(); !piece.atEnd(); ++piece)
            formats.push_back(piece.fragment().charFormat());
        return formats;
    }

    void ExpectStyle(int index, const TLineStyle& style) const {
        const std::vector<QTextCharFormat> formats = Formats(index);
        // Without any fragment the loop below would check nothing and pass.
        ASSERT_FALSE(formats.empty()) << "line " << index;
        for (const QTextCharFormat& format : formats) {
            EXPECT_EQ(format.foreground().color(), ColourFromNumber(style.colour)) << "line " << index;
            EXPECT_EQ(format.fontFamilies().toStringList(), QStringList{ToQString(style.fontName)});
            EXPECT_EQ(format.fontPointSize(), style.pointSize);
            EXPECT_EQ(format.fontWeight() == QFont::Bold, style.bold);
            EXPECT_EQ(format.fontItalic(), style.italic);
        }
        // The mask drops the vertical flags. Lines are centred whatever their style.
        EXPECT_EQ(Line(index).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    TDialoguePane pane_;
};

TEST_F(DialoguePane, StartsEmptyAndReadOnly) {
    // A Qt document has one block even when empty, so the line count cannot simply be its block
    // count.
    EXPECT_EQ(pane_.LineCount(), 0);
    EXPECT_TRUE(pane_.isReadOnly());
}

TEST_F(DialoguePane, AppendsPlainTextLinesEachInItsOwnStyle) {
    Append("<b>x</b>", kUser);
    Append(Utf8ToCp1251("Привет & до свидания"), kCpu);
    Append("", kUser);

    ASSERT_EQ(pane_.LineCount(), 3);
    EXPECT_EQ(pane_.LineText(0), "<b>x</b>");
    EXPECT_EQ(pane_.LineText(1), Utf8ToCp1251("Привет & до свидания"));
    EXPECT_EQ(pane_.LineText(2), "");
    // Line breaks stand between lines, so the one at the end belongs to the blank third line.
    EXPECT_EQ(pane_.toPlainText(), QString::fromUtf8("<b>x</b>\nПривет & до свидания\n"));
    ExpectStyle(0, kUser);
    ExpectStyle(1, kCpu);
    // That line has no fragments for ExpectStyle to read, so the format of its block is checked.
    EXPECT_EQ(Line(2).charFormat().foreground().color(), ColourFromNumber(kUser.colour));
}

TEST_F(DialoguePane, ASizeBelowOneKeepsThePanesOwnSize) {
    TLineStyle noSize = kUser;
    noSize.pointSize = 0;
    Append("x", noSize);
    EXPECT_FALSE(Formats(0).front().hasProperty(QTextFormat::FontPointSize));
}

TEST_F(DialoguePane, AttributesSetAloneKeepTheOthersOfTheLineBefore) {
    Append("answer", kCpu);
    // 0x808000: green and blue at 0x80, no red.
    const int teal = 8421376;
    pane_.SetSelColour(teal);
    pane_.AppendLine("service");
    // A size of 0 leaves the current one in force, so both new lines are still expected at the 10
    // points of kCpu.
    pane_.SetSelSize(0);
    pane_.SetSelFontName("");
    pane_.AppendLine("again");
    TLineStyle expected = kCpu;
    expected.colour = teal;
    ExpectStyle(1, expected);
    ExpectStyle(2, expected);
}

TEST_F(DialoguePane, AFontNameKeepsItsFirst31Characters) {
    const std::string longName(40, 'F');
    // Of these 40 letters the pane keeps 31 and drops the rest without an error.
    TLineStyle cut = kUser;
    cut.fontName = longName.substr(0, 31);
    Append("x", TLineStyle{kUser.colour, longName, kUser.pointSize, kUser.bold, kUser.italic});
    ExpectStyle(0, cut);
}

TEST_F(DialoguePane, ASelectionTakesTheNewAttributesAndSoDoesTheNextLine) {
    Append("first", kUser);
    Append("second", kUser);
    QTextCursor selection(pane_.document());
    selection.setPosition(Line(0).position() + 1);
    // The anchor stays at offset 1 and the cursor goes to 3, which selects "ir" in "first".
    selection.setPosition(Line(0).position() + 3, QTextCursor::KeepAnchor);
    pane_.setTextCursor(selection);

    pane_.SetSelColour(kCpu.colour);
    pane_.SetSelStyle(kCpu.bold, kCpu.italic);
    const std::vector<QTextCharFormat> first = Formats(0);
    ASSERT_EQ(first.size(), 3u);  // "f", "ir", "st"
    EXPECT_EQ(first[0].foreground().color(), ColourFromNumber(kUser.colour));
    EXPECT_EQ(first[1].foreground().color(), ColourFromNumber(kCpu.colour));
    EXPECT_TRUE(first[1].fontItalic());
    EXPECT_EQ(first[2].foreground().color(), ColourFromNumber(kUser.colour));
    // The line after the selection keeps its style.
    ExpectStyle(1, kUser);

    // The new line follows the attributes set last, not the style of the line above it.
    pane_.AppendLine("third");
    EXPECT_EQ(Formats(2).front().foreground().color(), ColourFromNumber(kCpu.colour));
    EXPECT_TRUE(Formats(2).front().fontItalic());
}

TEST_F(DialoguePane, RemoveLastLineKeepsTheLinesBeforeAsTheyWere) {
    Append("first", kUser);
    Append("second", kCpu);
    Append("third", kUser);

    pane_.RemoveLastLine();
    ASSERT_EQ(pane_.LineCount(), 2);
    EXPECT_EQ(pane_.toPlainText(), "first\nsecond");
    ExpectStyle(1, kCpu);

    // Two calls empty the pane; the one after them finds no line and must change nothing.
    pane_.RemoveLastLine();
    pane_.RemoveLastLine();
    EXPECT_EQ(pane_.LineCount(), 0);
    EXPECT_EQ(pane_.toPlainText(), "");
    pane_.RemoveLastLine();
    EXPECT_EQ(pane_.LineCount(), 0);

    Append("again", kCpu);
    // The first line after emptying must not start below a blank one.
    EXPECT_EQ(pane_.toPlainText(), "again");
    ExpectStyle(0, kCpu);
}

TEST_F(DialoguePane, ClearEmptiesThePane) {
    Append("first", kUser);
    Append("second", kCpu);
    pane_.Clear();
    EXPECT_EQ(pane_.LineCount(), 0);
    EXPECT_EQ(pane_.toPlainText(), "");
    Append("new", kUser);
    EXPECT_EQ(pane_.LineCount(), 1);
    ExpectStyle(0, kUser);
}

TEST_F(DialoguePane, LineTextOutsideTheLinesIsAListIndexError) {
    EXPECT_THROW(pane_.LineText(0), EListIndexError);
    // With one line, 0 is the only valid index: 1 is just past the end and -1 before the start.
    Append("one", kUser);
    EXPECT_THROW(pane_.LineText(1), EListIndexError);
    EXPECT_THROW(pane_.LineText(-1), EListIndexError);
}

TEST_F(DialoguePane, AppendingScrollsToTheNewLine) {
    pane_.resize(200, 80);
    pane_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane_));
    for (int i = 0; i < 40; ++i) Append("line " + std::to_string(i), kUser);
    QScrollBar* bar = pane_.verticalScrollBar();
    // Shows that the 40 lines overflow the 80-pixel pane; with no room to scroll, value and
    // maximum would both be 0 and the next check would prove nothing.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
}

}  // namespace
}  // namespace kolvar
