// The fields of both programs whose size is fixed show their longest value
// whole, in the form font as the programs resolve it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "config/Config.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FontSubstitutions.h"
#include "platform/ui/SpinEdit.h"
#include "tests/chat/ChatWindowTest.h"
#include "tests/support/qt/LineTextRoom.h"

namespace kolvar::testing {
namespace {

using FixedFields = TChatWindowTest;

// Items come in index order, and a combo without items gives an empty list, for which nothing is
// measured.
std::vector<QString> Items(const QComboBox& combo) {
    std::vector<QString> items;
    for (int index = 0; index < combo.count(); ++index) items.push_back(combo.itemText(index));
    return items;
}

TEST_F(FixedFields, ShowTheirLongestValueWhole) {
    // The substitutions go in before either window is shown and measured, since the widths depend
    // on the font that is resolved.
    InstallFontSubstitutions();
    TForm2& exchange = *Form().Form2;
    exchange.SpinEdit1->setEnabled(true);
    config::TForm1 settings;
    exchange.show();  // the lines get their places
    settings.show();

    const TSpinEdit& interval = *exchange.SpinEdit1;
    // No number in a range has more characters than the longer of its two ends, so the minimum and
    // maximum stand for the whole interval. The combo boxes give every item instead.
    const struct {
        const QWidget* field;
        const QLineEdit* line;
        std::vector<QString> values;
    } fields[] = {
        {&interval,
         interval.findChild<QLineEdit*>(),
         {QString::number(interval.MinValue()), QString::number(interval.MaxValue())}},
        {settings.ComboBox1, settings.ComboBox1->lineEdit(), Items(*settings.ComboBox1)},
        {settings.ComboBox2, settings.ComboBox2->lineEdit(), Items(*settings.ComboBox2)},
        {settings.ComboBox3, settings.ComboBox3->lineEdit(), Items(*settings.ComboBox3)},
        {settings.ComboBox4, settings.ComboBox4->lineEdit(), Items(*settings.ComboBox4)},
    };
    for (const auto& f : fields) {
        // A combo box that is not editable has no line edit, and findChild gives null when there
        // is no such child; the assertion ends the test before the pointer is used.
        ASSERT_NE(f.line, nullptr);
        EXPECT_FALSE(f.line->hasFrame());
        // Each value is measured, because in a proportional font the string with the most
        // characters need not be the widest.
        for (const QString& value : f.values)
            EXPECT_LE(RoomNeeded(*f.line, value), TextRoom(*f.line))
                << f.field->objectName().toStdString() << " \"" << value.toStdString() << "\" in " << f.field->width()
                << " pixels";
    }
}

}  // namespace
}  // namespace kolvar::testing
