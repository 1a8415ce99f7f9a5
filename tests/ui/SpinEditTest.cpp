// The spin edit's text rules: what typed text reads as, and what the focus
// leaving makes of it; its narrow arrows.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ui/FontSubstitutions.h"
#include "platform/ui/FormDesign.h"
#include "platform/ui/SpinEdit.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/LineTextRoom.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

class SpinEdit : public testing::TGuardedTest {
protected:
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        auto* layout = new QVBoxLayout(&window_);
        spin_ = new TSpinEdit(&window_);
        spin_->SetLimits(1, 36000);
        spin_->SetValue(1);
        other_ = new QLineEdit(&window_);
        layout->addWidget(spin_);
        layout->addWidget(other_);
        // Set after the first SetValue(), so changes_ starts out empty.
        spin_->OnChange([this] { changes_.push_back(spin_->Text()); });
        ASSERT_TRUE(testing::ShowActive(window_));
        spin_->setFocus();
    }

    void Type(const char* text) {
        // Selecting everything makes the first key replace the old text. For an empty string no
        // key would be sent at all, so Delete removes the selection instead.
        spin_->selectAll();
        if (*text)
            QTest::keyClicks(spin_, text);
        else
            QTest::keyClick(spin_, Qt::Key_Delete);
    }

    QWidget window_;
    TSpinEdit* spin_ = nullptr;
    QLineEdit* other_ = nullptr;
    std::vector<std::string> changes_;
};

TEST_F(SpinEdit, TypedTextReadsAsItsNumberWithinTheLimitsAndLeavingTheFocusCorrectsOnlyNumbers) {
    // Numbers outside 1 to 36000 read as the nearer limit, and leaving rewrites their text:
    // "40000" becomes "36000". Numbers within the limits keep their spelling, so "  7" and "$10",
    // which is hexadecimal 16, stay as typed. Text that is no number reads as 1 and is left alone;
    // a trailing space is enough for that. The "abc" row follows one with the value 16, so the 1
    // is not a remembered value.
    const struct {
        const char* typed;
        int value;
        const char* textAfterFocusLeaves;
    } cases[] = {
        {"5", 5, "5"},
        {"36000", 36000, "36000"},
        {"0", 1, "1"},
        {"-3", 1, "1"},
        {"40000", 36000, "36000"},
        {"  7", 7, "  7"},
        {"$10", 16, "$10"},
        {"abc", 1, "abc"},
        {"7 ", 1, "7 "},
        {"", 1, ""},
        {"99999999999", 1, "99999999999"},  // no 32-bit number
    };
    for (const auto& c : cases) {
        spin_->setFocus();
        Type(c.typed);
        EXPECT_EQ(spin_->Text(), c.typed);
        EXPECT_EQ(spin_->Value(), c.value) << '"' << c.typed << '"';
        // Moving the focus to the other line is what sets off the correction.
        other_->setFocus();
        EXPECT_EQ(spin_->Text(), c.textAfterFocusLeaves) << '"' << c.typed << '"';
        // The correction may change the text but not the value already reported.
        EXPECT_EQ(spin_->Value(), c.value) << '"' << c.typed << '"';
    }
}

TEST_F(SpinEdit, SettingAValueOutsideTheLimitsSetsTheNearerOne) {
    spin_->SetValue(0);
    EXPECT_EQ(spin_->Text(), "1");
    spin_->SetValue(5000);
    EXPECT_EQ(spin_->Text(), "5000");
    spin_->SetValue(50000);
    EXPECT_EQ(spin_->Text(), "36000");
}

TEST_F(SpinEdit, UpAndDownMoveTheValueByOneWithinTheLimits) {
    // The step starts from the value as read, not from the typed text: "abc" and "0" both read as
    // 1, so Up gives 2. At a limit the step has no effect.
    const struct {
        const char* typed;
        Qt::Key key;
        const char* text;
    } cases[] = {
        {"5", Qt::Key_Up, "6"},   {"5", Qt::Key_Down, "4"}, {"36000", Qt::Key_Up, "36000"},
        {"1", Qt::Key_Down, "1"}, {"abc", Qt::Key_Up, "2"}, {"0", Qt::Key_Up, "2"},
    };
    for (const auto& c : cases) {
        Type(c.typed);
        QTest::keyClick(spin_, c.key);
        EXPECT_EQ(spin_->Text(), c.text) << c.typed;
    }
}

TEST_F(SpinEdit, TheChangeHandlerRunsOncePerRealChange) {
    spin_->SetValue(1);  // the text it has
    Type("12");          // "1" first: the text it had
    spin_->SetValue(12);
    spin_->SetValue(50000);
    other_->setFocus();  // a number within the limits: nothing to correct
    // Typing "12" over "1" first gives "1" again, which is no change, and then "12". SetValue(12)
    // repeats that text, and 50000 is recorded as the limit it was cut to.
    EXPECT_EQ(changes_, (std::vector<std::string>{"12", "36000"}));
}

TEST_F(SpinEdit, FiveDigitsShowWholeIn44PixelsOfTheFormFontAndTheNarrowArrowsStep) {
    InstallFontSubstitutions();
    QWidget form;
    form.setFont(DesignFont());
    auto* field = new TSpinEdit(&form);
    field->setGeometry(0, 0, 44, 22);
    field->SetLimits(1, 36000);
    field->SetValue(36000);
    ASSERT_TRUE(testing::ShowActive(form));
    // The control's inner line edit is measured, because the control's own width includes the
    // arrows.
    const QLineEdit& line = *field->findChild<QLineEdit*>();
    EXPECT_LE(testing::RoomNeeded(line, "36000"), testing::TextRoom(line));
    // The line's last pixel column must be below 38, which leaves at least the 6 columns from 38
    // to 43 free.
    EXPECT_LT(line.geometry().right(), 44 - 6) << "room for the arrows";

    field->SetValue(5);
    // The field is 22 pixels high, so y = 6 falls in the upper half and y = 15 in the lower. At x
    // = 40 the clicks step from 5 to 6, back to 5 and on to 4; at x = 20 the click lands in the
    // text and changes nothing.
    const struct {
        QPoint at;
        const char* text;
    } clicks[] = {{{40, 6}, "6"}, {{40, 15}, "5"}, {{40, 15}, "4"}, {{20, 11}, "4"}};
    for (const auto& click : clicks) {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, click.at);
        EXPECT_EQ(field->Text(), click.text) << click.at.x() << ", " << click.at.y();
    }
}

}  // namespace
}  // namespace kolvar
