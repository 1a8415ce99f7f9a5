#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/RecordingErrorSink.h"
#include "platform/Cp1251.h"
#include "platform/ui/Edit.h"

namespace kolvar {
namespace {

class Edit : public testing::TGuardedTest {
protected:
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

    QWidget window_;
    TEdit* input_ = nullptr;
    TEdit* other_ = nullptr;
    std::vector<std::string> changes_;
};

using Strings = std::vector<std::string>;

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
    QTest::keyClick(input_, Qt::Key_Left);
    QTest::keyClick(input_, Qt::Key_Backspace);
    QTest::keyClick(input_, Qt::Key_Backspace);  // at the start: nothing to delete
    EXPECT_EQ(changes_, (Strings{"a", "ab", "b"}));
}

TEST_F(Edit, AChangeMadeByTheHandlerRunsItOnceMore) {
    // Emptying the line from its own change handler, as the input guard does.
    input_->OnChange([this] {
        changes_.push_back(input_->Text());
        if (input_->Text() == "^") input_->SetText("");
    });
    QTest::keyClicks(input_, "^");
    EXPECT_EQ(changes_, (Strings{"^", ""}));
    EXPECT_EQ(input_->Text(), "");
}

TEST_F(Edit, TextKeepsItsCp1251Bytes) {
    const std::string phrase = Utf8ToCp1251("Привет, ёжик!");
    input_->SetText(phrase);
    EXPECT_EQ(input_->Text(), phrase);
    EXPECT_EQ(input_->text(), QString::fromUtf8("Привет, ёжик!"));
}

TEST_F(Edit, TypingStopsAtTheLimit) {
    input_->SetText(std::string(253, 'a'));
    QTest::keyClicks(input_, "bcd");
    EXPECT_EQ(input_->Text(), std::string(253, 'a') + "bc");
    EXPECT_EQ(changes_.size(), 3u);  // the refused key changed nothing
}

TEST_F(Edit, WithoutAMaxLengthTypingHasNoLimit) {
    EXPECT_EQ(other_->MaxLength(), 0);
    other_->SetText(std::string(300, 'a'));
    other_->setFocus();
    QTest::keyClick(other_, Qt::Key_End);
    QTest::keyClicks(other_, "bc");
    EXPECT_EQ(other_->Text(), std::string(300, 'a') + "bc");
}

TEST_F(Edit, PastingInsertsWhatFitsUnderTheLimit) {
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
    input_->SetText(std::string(255, 'a'));
    input_->setSelection(0, 10);
    QApplication::clipboard()->setText(QString(20, 'b'));
    QTest::keyClick(input_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(input_->Text(), std::string(10, 'b') + std::string(245, 'a'));
}

TEST_F(Edit, TextFromCodeIsNeverCutAndMayOnlyShrinkByTyping) {
    const std::string longText(300, 'a');
    input_->SetText(longText);
    EXPECT_EQ(input_->Text(), longText);

    QTest::keyClick(input_, Qt::Key_End);
    QTest::keyClicks(input_, "b");
    EXPECT_EQ(input_->Text(), longText);

    QTest::keyClick(input_, Qt::Key_Backspace);
    QTest::keyClicks(input_, "b");
    EXPECT_EQ(input_->Text(), std::string(299, 'a'));

    input_->SetText(longText + "more");
    EXPECT_EQ(input_->Text().size(), 304u);
}

TEST_F(Edit, EnteredFromAnotherControlByCodeTheWholeTextIsSelected) {
    input_->SetText("hello");
    other_->setFocus();
    input_->setFocus();
    EXPECT_EQ(input_->selectedText(), "hello");
    QTest::keyClicks(input_, "x");
    EXPECT_EQ(input_->Text(), "x");
}

}  // namespace
}  // namespace kolvar
