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
    const QList<QLabel*> panels = bar.findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    const QRect expected[] = {{0, 0, 130, 19}, {130, 0, 322, 19}, {452, 0, 148, 19}};
    for (int i = 0; i < TStatusBar::PanelCount; ++i) {
        EXPECT_EQ(panels[i]->geometry(), expected[i]) << i;
        EXPECT_EQ(panels[i]->frameShape(), QFrame::Panel) << i;
        EXPECT_EQ(panels[i]->frameShadow(), QFrame::Sunken) << i;
        EXPECT_EQ(bar.PanelText(i), "");
    }
    bar.resize(800, 19);
    EXPECT_EQ(panels[2]->geometry(), QRect(452, 0, 348, 19));
}

TEST(StatusBar, EachPanelShowsItsOwnPlainText) {
    TStatusBar bar;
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

TEST(StatusBar, APanelOutsideTheThreeIsAListIndexError) {
    TStatusBar bar;
    for (const int index : {-1, 3}) {
        EXPECT_THROW(bar.PanelText(index), EListIndexError);
        EXPECT_THROW(bar.SetPanelText(index, "x"), EListIndexError);
    }
}

}  // namespace
}  // namespace kolvar
