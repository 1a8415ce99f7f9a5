/*
 * Paints a TGroupBox with grab() and counts the red pixels to see where the caption colour goes,
 * and reads back widget fonts to see how far a bold caption reaches. Counting pixels spares the
 * tests a stored picture, which would depend on the exact letter shapes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "platform/ui/CheckBox.h"
#include "platform/ui/GroupBox.h"

namespace kolvar {
namespace {

// The caption colour is an int with red in its lowest byte.
constexpr int kRed = 255;

// Pixels of `image` in the caption colour, or near it where the text is smoothed.
int RedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Red must lead the stronger of the other two by more than 60: a smoothed 255, 180,
            // 180 leads by 75 and counts, any grey leads by 0 and does not.
            if (pixel.red() - std::max(pixel.green(), pixel.blue()) > 60) ++count;
        }
    return count;
}

// The order of the members matters: the label takes the address of box as its parent, so box must
// be built first. The box later deletes the label.
struct TBoxWithLabel {
    TGroupBox box;
    QLabel* label = new QLabel("Inside", &box);

    TBoxWithLabel() {
        box.setTitle("Caption:");
        box.resize(160, 60);
        label->setGeometry(10, 25, 100, 20);
    }
};

TEST(GroupBox, DrawsItsCaptionInItsColourAndLeavesTheControlsInsideTheirs) {
    TBoxWithLabel plain;
    EXPECT_EQ(RedPixels(plain.box.grab().toImage()), 0);

    TBoxWithLabel coloured;
    coloured.box.SetCaptionColour(kRed);
    // The top 20 rows hold the caption and end above the label, which starts at 25.
    EXPECT_GT(RedPixels(coloured.box.grab(QRect(0, 0, 160, 20)).toImage()), 10);
    EXPECT_EQ(RedPixels(coloured.label->grab().toImage()), 0);
}

TEST(GroupBox, ADisabledBoxShowsItsCaptionGreyed) {
    TBoxWithLabel box;
    box.box.SetCaptionColour(kRed);
    box.box.setEnabled(false);
    EXPECT_EQ(RedPixels(box.box.grab().toImage()), 0);
}

TEST(GroupBox, ABoldCaptionLeavesWhatTheBoxHoldsInTheWindowsRegularFont) {
    QWidget window;
    QFont windowFont("MS Sans Serif");
    windowFont.setPixelSize(11);
    window.setFont(windowFont);
    auto* box = new TGroupBox(&window);
    auto* before = new QLabel(box);  // put in before the caption turned bold
    box->SetCaptionBold();
    auto* control = new TCheckBox(box);
    // One level deeper, in a plain widget, so the bold must not come down through a child either.
    auto* inner = new QLabel(new QWidget(box));
    for (QWidget* widget : {static_cast<QWidget*>(box), static_cast<QWidget*>(before), static_cast<QWidget*>(control),
                            static_cast<QWidget*>(inner)}) {
        widget->ensurePolished();
        EXPECT_EQ(widget->font().bold(), widget == box) << widget->metaObject()->className();
        EXPECT_EQ(widget->font().family(), windowFont.family());
        EXPECT_EQ(widget->font().pixelSize(), 11);
    }
    // A later change of the window's font still reaches them.
    windowFont.setPixelSize(13);
    window.setFont(windowFont);
    EXPECT_EQ(control->font().pixelSize(), 13);
    EXPECT_FALSE(control->font().bold());
    EXPECT_TRUE(box->font().bold());
}

}  // namespace
}  // namespace kolvar
