/*
 * Drives a TEdit with key events, the clipboard and calls from code, then compares its text, its
 * cursor and the list of its change notifications with exact values. The fixture puts two edits
 * into one active window: input_ has a limit of 255 and a handler that appends the new text to
 * changes_, other_ has neither. A test starts with input_ empty and focused, so every entry in
 * changes_ comes from the test itself. Text and SetText deal in CP1251 bytes, while Qt's own
 * members such as text() deal in QString.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/Cp1251.h"
#include "platform/ui/Edit.h"
#include "platform/ui/WidgetText.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

class Edit : public testing::TGuardedTest {
protected:
    // If the window does not become active, the assertion leaves SetUp and GoogleTest skips the
    // test body, so no test types into an edit that lacks the focus.
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        auto* layout = new QVBoxLayout(&window_);
        input_ = new TEdit(&window_);
        input_->SetMaxLength(255);
        other_ = new TEdit(&window_);
        layout->addWidget(input_);
        layout->addWidget(other_);
        input_->OnChange([this] { changes_.push_back(input_->Text()); });
        ASSERT_TRUE(testing::ShowActive(window_));
        input_->setFocus();
    }

    // Parent of both edits, which it deletes with itself; the pointers below own nothing.
    QWidget window_;
    TEdit* input_ = nullptr;
    TEdit* other_ = nullptr;
    std::vector<std::string> changes_;
};

using Strings = std::vector<std::string>;

// Five calls give two entries: the edit starts empty, so the first "" changes nothing, and neither
// does a repeat of "abc" or "".
TEST_F(Edit, TheChangeHandlerRunsOncePerRealChangeFromCode) {
    input_->SetText("");
    input_->SetText("abc");
    input_->SetText("abc");
    input_->SetText("");
    input_->SetText("");
    EXPECT_EQ(changes_, (Strings{"abc", ""}));
}

TEST_F(Edit, TheChangeHandlerRunsOncePerKeyThatChangesTheText) {
    QTest::keyClicks(input_, "ab");
    // Moves the cursor between "a" and "b" without a notification; the first Backspace then
    // removes the "a" and leaves "b".
    QTest::keyClick(input_, Qt::Key_Left);
    QTest::keyClick(input_, Qt::Key_Backspace);
    QTest::keyClick(input_, Qt::Key_Backspace);  // at the start: nothing to delete
    EXPECT_EQ(changes_, (Strings{"a", "ab", "b"}));
}

TEST_F(Edit, AChangeMadeByTheHandlerRunsItOnceMore) {
    // Emptying the line from its own change handler, as the input guard does.
    input_->OnChange([this] {
        // Recorded before the line is emptied: read afterwards, the text would be "" and the "^"
        // would be lost. The second run finds "" and so does not empty the line again.
        changes_.push_back(input_->Text());
        if (input_->Text() == "^") input_->SetText("");
    });
    QTest::keyClicks(input_, "^");
    EXPECT_EQ(changes_, (Strings{"^", ""}));
    EXPECT_EQ(input_->Text(), "");
}

TEST_F(Edit, TextKeepsItsCp1251Bytes) {
    // In CP1251 each Cyrillic letter is one byte, in the UTF-8 source two, so the phrase must be
    // converted before SetText.
    const std::string phrase = Utf8ToCp1251("Привет, ёжик!");
    input_->SetText(phrase);
    EXPECT_EQ(input_->Text(), phrase);
    EXPECT_EQ(input_->text(), QString::fromUtf8("Привет, ёжик!"));
}

TEST_F(Edit, TypingStopsAtTheLimit) {
    // Leaves room for two letters: "b" makes 254, "c" makes 255 and "d" is refused. With the
    // SetText that is three changes.
    input_->SetText(std::string(253, 'a'));
    QTest::keyClicks(input_, "bcd");
    EXPECT_EQ(input_->Text(), std::string(253, 'a') + "bc");
    EXPECT_EQ(changes_.size(), 3u);  // the refused key changed nothing
}

TEST_F(Edit, WithoutAMaxLengthTypingHasNoLimit) {
    EXPECT_EQ(other_->MaxLength(), 0);
    other_->SetText(std::string(300, 'a'));
    other_->setFocus();
    // Focusing an edit from code selects its whole text; End drops the selection, or "b" would
    // replace the 300 letters.
    QTest::keyClick(other_, Qt::Key_End);
    QTest::keyClicks(other_, "bc");
    EXPECT_EQ(other_->Text(), std::string(300, 'a') + "bc");
}

TEST_F(Edit, PastingInsertsWhatFitsUnderTheLimit) {
    // 250 letters leave room for 5, so "01234" of the ten digits goes in at position 100. The
    // cursor ends behind it at 105, and the 150 letters to its right are kept.
    input_->SetText(std::string(250, 'a'));
    input_->setCursorPosition(100);
    QApplication::clipboard()->setText("0123456789");
    QTest::keyClick(input_, Qt::Key_V, Qt::ControlModifier);
    const std::string expected = std::string(100, 'a') + "01234" + std::string(150, 'a');
    EXPECT_EQ(input_->Text(), expected);
    EXPECT_EQ(input_->cursorPosition(), 105);
    EXPECT_EQ(changes_.back(), expected);
}

TEST_F(Edit, PastingOverASelectionCountsWhatItReplaces) {
    // The line is full, but the 10 selected letters give way first, so 10 of the 20 pasted ones
    // fit. Counting the room before that would let nothing in.
    input_->SetText(std::string(255, 'a'));
    input_->setSelection(0, 10);
    QApplication::clipboard()->setText(QString(20, 'b'));
    QTest::keyClick(input_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input_->Text(), std::string(10, 'b') + std::string(245, 'a'));
}

// The blank each one shows as, in place, so the cursor stays where it was.
TEST_F(Edit, ALineBreakPastedInsertedOrSetFromCodeBecomesABlank) {
    enum class Way { Paste, Insert, SetText };
    struct Row {
        const char* name;
        Way way;
        QString put;
        int cursorBefore;  // into "ab"; -1: SetText
        const char* text;
        int cursor;
    };
    // Each "\r" and each "\n" becomes a blank of its own, so "\r\n" gives two and the length stays
    // the same: four characters put in at 2 leave the cursor at 6. After SetText the cursor stands
    // at the end of the text.
    const Row rows[] = {
        {"PastedPath", Way::Paste, "/line1\nline2\rline3.txt", 1, "a/line1 line2 line3.txtb", 23},
        {"PastedCrLf", Way::Paste, "x\r\ny", 2, "abx  y", 6},
        {"PastedBreakAlone", Way::Paste, "\n", 0, " ab", 1},
        {"Inserted", Way::Insert, "1\r2", 1, "a1 2b", 4},
        {"SetFromCode", Way::SetText, "a/line1\nline2\rline3.txt", -1, "a/line1 line2 line3.txt", 23},
        {"SetFromCodeEndingInCrLf", Way::SetText, "path\r\n", -1, "path  ", 6},
    };
    for (const Row& row : rows) {
        input_->SetText("ab");
        // Drops the entry that the reset to "ab" may have made, so the row's own change must be
        // the single one, however many breaks it replaced.
        changes_.clear();
        if (row.cursorBefore >= 0) input_->setCursorPosition(row.cursorBefore);
        switch (row.way) {
            case Way::Paste:
                QApplication::clipboard()->setText(row.put);
                input_->paste();
                break;
            case Way::Insert:
                input_->insert(row.put);
                break;
            case Way::SetText:
                input_->SetText(ToCp1251(row.put));
                break;
        }
        EXPECT_EQ(input_->Text(), row.text) << row.name;
        EXPECT_EQ(input_->cursorPosition(), row.cursor) << row.name;
        EXPECT_EQ(changes_, (Strings{row.text})) << row.name;
    }
}

TEST_F(Edit, TextFromCodeIsNeverCutAndMayOnlyShrinkByTyping) {
    // Longer than the limit of 255, which holds back typing but not SetText.
    const std::string longText(300, 'a');
    input_->SetText(longText);
    EXPECT_EQ(input_->Text(), longText);

    QTest::keyClick(input_, Qt::Key_End);
    QTest::keyClicks(input_, "b");
    EXPECT_EQ(input_->Text(), longText);

    // 299 letters are still over the limit, so the "b" typed next is refused as well.
    QTest::keyClick(input_, Qt::Key_Backspace);
    QTest::keyClicks(input_, "b");
    EXPECT_EQ(input_->Text(), std::string(299, 'a'));

    input_->SetText(longText + "more");
    EXPECT_EQ(input_->Text().size(), 304u);
}

TEST_F(Edit, EnteredFromAnotherControlByCodeTheWholeTextIsSelected) {
    input_->SetText("hello");
    // The focus has to leave first: setFocus on an edit that already has it would not count as
    // entering.
    other_->setFocus();
    input_->setFocus();
    EXPECT_EQ(input_->selectedText(), "hello");
    QTest::keyClicks(input_, "x");
    EXPECT_EQ(input_->Text(), "x");
}

}  // namespace
}  // namespace kolvar
