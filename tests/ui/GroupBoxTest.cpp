#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>

#include "platform/ui/GroupBox.h"

namespace kolvar {
namespace {

constexpr int kRed = 255;

// Pixels of `image` in the caption colour, or near it where the text is smoothed.
int RedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() - std::max(pixel.green(), pixel.blue()) > 60) ++count;
        }
    return count;
}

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
    EXPECT_GT(RedPixels(coloured.box.grab(QRect(0, 0, 160, 20)).toImage()), 10);
    EXPECT_EQ(RedPixels(coloured.label->grab().toImage()), 0);
}

TEST(GroupBox, ADisabledBoxShowsItsCaptionGreyed) {
    TBoxWithLabel box;
    box.box.SetCaptionColour(kRed);
    box.box.setEnabled(false);
    EXPECT_EQ(RedPixels(box.box.grab().toImage()), 0);
}

}  // namespace
}  // namespace kolvar
