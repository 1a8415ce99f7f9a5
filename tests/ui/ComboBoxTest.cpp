/*
 * Types into a combo box as a user would and checks that completion never changes the case of what
 * was typed. Each test starts with three items in an active window with the focus on the box,
 * where the first item is the text.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

#include "platform/Cp1251.h"
#include "platform/ui/ComboBox.h"
#include "tests/support/qt/ActiveWindow.h"

namespace kolvar {
namespace {

class ComboBox : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* item : {"To speak", "Cansel", "En/Rus"}) combo_.AddItem(item);
        ASSERT_TRUE(testing::ShowActive(combo_));
        combo_.setFocus();
    }

    void Type(const char* text) {
        // Selected text is replaced by the first key; otherwise each case would add to the one
        // before.
        combo_.lineEdit()->selectAll();
        QTest::keyClicks(combo_.lineEdit(), text);
        QTest::keyClick(combo_.lineEdit(), Qt::Key_Return);
    }

    TComboBox combo_;
};

TEST_F(ComboBox, ShowsTheFirstItemAndKeepsTypedTextExactlyAsTyped) {
    EXPECT_EQ(combo_.Text(), "To speak");
    struct TCase {
        const char* typed;
        const char* shown;
    };
    // Completion adds the rest of an item only after a prefix of its own case.
    const TCase cases[] = {{"to speak", "to speak"}, {"CANSEL", "CANSEL"}, {"Can", "Cansel"}, {"x", "x"}};
    for (const TCase& c : cases) {
        Type(c.typed);
        EXPECT_EQ(combo_.Text(), c.shown) << c.typed;
    }
    EXPECT_EQ(combo_.count(), 3);  // Enter adds no item
}

TEST_F(ComboBox, APickedItemBecomesTheTextAndCyrillicSurvivesTheBoundary) {
    combo_.setCurrentIndex(2);
    EXPECT_EQ(combo_.Text(), "En/Rus");
    // The box takes and returns text in code page 1251, so the UTF-8 literal is converted on the
    // way in and back.
    combo_.SetText(Utf8ToCp1251("Сказать"));
    EXPECT_EQ(Cp1251ToUtf8(combo_.Text()), "Сказать");
}

}  // namespace
}  // namespace kolvar
