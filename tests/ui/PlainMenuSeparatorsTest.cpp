/*
 * Draws a menu separator through the application's style into an image and compares two such
 * images pixel by pixel. The plain-line setting is made before either is drawn.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include "platform/ui/PlainMenuSeparators.h"

namespace kolvar {
namespace {

QImage DrawnSeparator(const QString& text) {
    QStyleOptionMenuItem option;
    option.menuItemType = QStyleOptionMenuItem::Separator;
    option.text = text;
    option.state = QStyle::State_Enabled;
    option.palette = QApplication::palette();
    option.fontMetrics = QFontMetrics(QApplication::font());
    // The style picks the size from the option, so a caption that changed the row's size would
    // also make the images unequal.
    option.rect = QRect(QPoint(0, 0), QApplication::style()->sizeFromContents(QStyle::CT_MenuItem, &option, {120, 2}));
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    QApplication::style()->drawControl(QStyle::CE_MenuItem, &option, &painter);
    return image;
}

TEST(PlainMenuSeparators, DrawASeparatorWithACaptionAndAShortCutAsABareLine) {
    ShowMenuSeparatorsAsPlainLines();
    EXPECT_EQ(DrawnSeparator("-\tCtrl+Z"), DrawnSeparator(""));
}

}  // namespace
}  // namespace kolvar
