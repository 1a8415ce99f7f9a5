/*
 * Runs the same click and painting checks on two kinds of button through one typed fixture, then
 * checks two traits of the speed button alone. The fixture counts handler runs and waits until its
 * button is on screen before a test sends it clicks. A disabled button still obeys a click from
 * code but not the mouse, and a handler that throws must end in the recording error sink. The
 * painting test draws buttons of its own into an image and counts pixels by colour.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "platform/Errors.h"
#include "platform/ui/PushButton.h"
#include "platform/ui/SpeedButton.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

template <class Button>
class ClickButton : public testing::TGuardedTest {
protected:
    ClickButton() {
        button_.OnClick([this] { ++clicks_; });
        button_.show();
        // EXPECT and not ASSERT, which returns from the function and so cannot stand in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&button_));
    }

    Button button_;
    int clicks_ = 0;
};

using ButtonKinds = ::testing::Types<TSpeedButton, TPushButton>;
TYPED_TEST_SUITE(ClickButton, ButtonKinds);

TYPED_TEST(ClickButton, ClickFromCodeRunsTheHandlerEnabledOrNot) {
    // The fixture's type depends on the type parameter, so its members are found only through
    // this->.
    this->button_.Click();
    this->button_.setEnabled(false);
    this->button_.Click();
    EXPECT_EQ(this->clicks_, 2);
}

TYPED_TEST(ClickButton, TheMouseClicksOnlyAnEnabledButton) {
    QTest::mouseClick(&this->button_, Qt::LeftButton);
    EXPECT_EQ(this->clicks_, 1);
    this->button_.setEnabled(false);
    QTest::mouseClick(&this->button_, Qt::LeftButton);
    EXPECT_EQ(this->clicks_, 1);
}

TYPED_TEST(ClickButton, AFailingClickIsShownAndGoesNoFurther) {
    this->button_.OnClick([] { throw EFileOpenError("Base\\X.Dat"); });
    this->button_.Click();
    // Reading Shown() also marks the message as seen; unread, it would fail the test in TearDown.
    EXPECT_EQ(this->errors_->Shown(), std::vector<std::string>{"Cannot open file \"Base\\X.Dat\""});
}

int Channel(int value, int target) { return std::abs(value - target); }
bool IsDarkGrey(QColor c) {
    // The channel farthest from 0x80 decides: each must lie between 0x7A and 0x86.
    return std::max({Channel(c.red(), 0x80), Channel(c.green(), 0x80), Channel(c.blue(), 0x80)}) <= 6;
}
bool IsWhite(QColor c) { return std::min({c.red(), c.green(), c.blue()}) >= 0xF8; }
bool IsRed(QColor c) { return c.red() > 0xC0 && c.green() < 0x60 && c.blue() < 0x60; }

// Disabled, the caption is dark grey with a white copy one pixel right and
// down, whatever its colour (red here) and the face colour.
TYPED_TEST(ClickButton, ADisabledCaptionIsDarkGreyWithAWhiteCopyOnAnyFace) {
    // No face counts as dark grey, white or red itself, so it adds nothing to the counts below.
    const QColor faces[] = {QColor(0xC0, 0xC0, 0xC0), QColor(0x00, 0x00, 0x80), QColor(0x20, 0x20, 0x20)};
    for (const QColor& face : faces) {
        TypeParam button;
        button.setText(QString::fromUtf8("Сказать"));
        QFont font = button.font();
        font.setPixelSize(24);
        font.setBold(true);
        button.setFont(font);
        button.resize(160, 40);
        button.setAutoFillBackground(true);
        QPalette palette = button.palette();
        palette.setColor(QPalette::Window, face);
        palette.setColor(QPalette::Button, face);
        palette.setColor(QPalette::ButtonText, Qt::red);
        button.setPalette(palette);
        button.setEnabled(false);

        const QImage image = button.grab().toImage();
        int grey = 0;
        int shadowed = 0;
        int red = 0;
        // Both loops stop one pixel early, so the neighbour to the right and below exists.
        for (int y = 0; y + 1 < image.height(); ++y)
            for (int x = 0; x + 1 < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                red += IsRed(pixel);
                if (!IsDarkGrey(pixel)) continue;
                ++grey;
                // Inside a thick stroke that neighbour is grey as well, so just a part of the grey
                // pixels counts here.
                shadowed += IsWhite(image.pixelColor(x + 1, y + 1));
            }
        EXPECT_GT(grey, 50) << face.name().toStdString();
        EXPECT_GT(shadowed, 10) << face.name().toStdString();
        EXPECT_EQ(red, 0) << face.name().toStdString();
    }
}

TEST(SpeedButton, IsFlatAndLeavesTheFocusWhereItIs) {
    TSpeedButton button;
    EXPECT_TRUE(button.autoRaise());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace kolvar
