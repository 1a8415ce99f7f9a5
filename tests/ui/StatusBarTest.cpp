/*
 * Checks a status bar of three panels: their geometry, the text each label shows and the text the
 * bar keeps. These two texts can differ, because a label gets just the part that fits its panel,
 * while PanelText() returns what was set. The tests therefore read both sides, the labels through
 * findChildren() and the kept text through the bar.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/ui/StatusBar.h"

namespace kolvar {
namespace {

TEST(StatusBar, ThreeEmptySunkenPanelsOf130And322PixelsAndTheRestWithoutGaps) {
    TStatusBar bar;
    bar.resize(600, 19);
    bar.show();
    // findChildren() follows the order in which the children were added, and the tests rely on
    // that to match panel i with label i.
    const QList<QLabel*> panels = bar.findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    // The fixed panels take 130 + 322 = 452 pixels, which leaves 600 - 452 = 148 for the last one.
    const QRect expected[] = {{0, 0, 130, 19}, {130, 0, 322, 19}, {452, 0, 148, 19}};
    for (int i = 0; i < TStatusBar::PanelCount; ++i) {
        EXPECT_EQ(panels[i]->geometry(), expected[i]) << i;
        EXPECT_EQ(panels[i]->frameShape(), QFrame::Panel) << i;
        EXPECT_EQ(panels[i]->frameShadow(), QFrame::Sunken) << i;
        EXPECT_EQ(bar.PanelText(i), "");
    }
    bar.resize(800, 19);
    // The extra 200 pixels all go to the last panel: 800 - 452 = 348.
    EXPECT_EQ(panels[2]->geometry(), QRect(452, 0, 348, 19));
}

TEST(StatusBar, EachPanelShowsItsOwnPlainText) {
    TStatusBar bar;
    bar.resize(800, 19);
    bar.show();
    const std::string texts[] = {"[NONE]", Utf8ToCp1251("Программе известно:   [главные фразы - 5]"),
                                 "<b>Cpu\\User</b>"};
    for (int i = 0; i < TStatusBar::PanelCount; ++i) bar.SetPanelText(i, texts[i]);

    const QList<QLabel*> panels = bar.findChildren<QLabel*>();
    for (int i = 0; i < TStatusBar::PanelCount; ++i) {
        EXPECT_EQ(bar.PanelText(i), texts[i]);
        EXPECT_EQ(panels[i]->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(panels[1]->text(), QString::fromUtf8("Программе известно:   [главные фразы - 5]"));
}

// Whether the label's text reaches the right edge of its panel.
bool FillsThePanel(const QLabel& panel) {
    // At least the full width is asked for, so a cut text may run past the edge but must not stop
    // short and leave a gap.
    return panel.fontMetrics().horizontalAdvance(panel.text()) >= panel.contentsRect().width();
}

TEST(StatusBar, AHugeTextShowsOnlyWhatFitsInOneLineAndIsKeptWhole) {
    TStatusBar bar;
    bar.resize(800, 19);
    bar.show();
    const QList<QLabel*> panels = bar.findChildren<QLabel*>();
    // The glyphs differ in width, so a cut at a fixed number of characters would leave a gap with
    // the narrow ones.
    for (const char* glyph : {"ф", ".", "i", "'", "W"}) {
        SCOPED_TRACE(glyph);
        std::string huge = Utf8ToCp1251("при");
        // Cp1251 has one byte per character, so the first byte is the whole glyph.
        huge.append(5'000'000, Utf8ToCp1251(glyph)[0]);
        for (int i = 0; i < TStatusBar::PanelCount; ++i) {
            bar.SetPanelText(i, huge);
            EXPECT_EQ(bar.PanelText(i), huge);
            const QLabel& panel = *panels[i];
            EXPECT_TRUE(panel.text().startsWith(QString::fromUtf8("при")));
            // Bounds what the label has to lay out: a panel 130 pixels wide may hold fewer than
            // 260 of the five million characters.
            EXPECT_LT(panel.text().size(), 2 * panel.width()) << i;
            EXPECT_TRUE(FillsThePanel(panel)) << i;
            EXPECT_LT(panel.sizeHint().height(), 2 * panel.fontMetrics().height()) << "one row, " << i;
        }
    }
}

TEST(StatusBar, APanelShowsTheFirstLineOfItsText) {
    TStatusBar bar;
    bar.resize(800, 19);
    bar.show();
    const QLabel& panel = *bar.findChildren<QLabel*>()[0];
    // All three kinds of line end cut the text, and one at the very end leaves no trace in the
    // label.
    for (const std::string text : {"first\r\nsecond", "first\nsecond", "first\rsecond", "first\r\n"}) {
        bar.SetPanelText(0, text);
        EXPECT_EQ(bar.PanelText(0), text);
        EXPECT_EQ(panel.text(), "first");
    }
    // Here the first line is the empty one, so nothing shows; the label does not skip ahead to
    // "second".
    bar.SetPanelText(0, "\r\nsecond");
    EXPECT_EQ(panel.text(), "");
}

TEST(StatusBar, AWiderPanelOrASmallerFontShowsMoreOfTheText) {
    TStatusBar bar;
    QFont large = bar.font();
    large.setPixelSize(40);
    bar.setFont(large);
    bar.resize(600, 19);
    bar.show();
    const std::string text(100'000, 'x');
    bar.SetPanelText(2, text);
    const QLabel& panel = *bar.findChildren<QLabel*>()[2];
    // Taken at 600 pixels, where the last panel is 148 wide; at 1600 it is 1148 wide.
    const qsizetype narrowShown = panel.text().size();

    bar.resize(1600, 19);
    // The label held just a cut piece, so showing more means cutting again from the kept text; the
    // font change below needs the same.
    EXPECT_GT(panel.text().size(), narrowShown);
    EXPECT_TRUE(FillsThePanel(panel));

    const qsizetype largeShown = panel.text().size();
    QFont small = bar.font();
    small.setPixelSize(6);
    bar.setFont(small);
    EXPECT_GT(panel.text().size(), largeShown);
    EXPECT_TRUE(FillsThePanel(panel));
    EXPECT_EQ(bar.PanelText(2), text);
}

TEST(StatusBar, APanelOutsideTheThreeIsAListIndexError) {
    TStatusBar bar;
    // The nearest indexes on either side of the valid range 0 to 2; reading and writing both
    // refuse them.
    for (const int index : {-1, 3}) {
        EXPECT_THROW(bar.PanelText(index), EListIndexError);
        EXPECT_THROW(bar.SetPanelText(index, "x"), EListIndexError);
    }
}

}  // namespace
}  // namespace kolvar
