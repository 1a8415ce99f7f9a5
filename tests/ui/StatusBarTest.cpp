#include <gtest/gtest.h>

#include <QLabel>

#include "platform/Cp1251.h"
#include "platform/Errors.h"
#include "platform/ui/StatusBar.h"

namespace kolvar {
namespace {

TEST(StatusBar, ThreeEmptyPanelsOf130And322PixelsAndTheRest) {
    TStatusBar bar;
    const QList<QLabel*> panels = bar.findChildren<QLabel*>();
    ASSERT_EQ(panels.size(), 3);
    EXPECT_EQ(panels[0]->width(), 130);
    EXPECT_EQ(panels[1]->width(), 322);
    EXPECT_EQ(panels[2]->maximumWidth(), QWIDGETSIZE_MAX);
    for (int i = 0; i < TStatusBar::PanelCount; ++i) EXPECT_EQ(bar.PanelText(i), "");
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
