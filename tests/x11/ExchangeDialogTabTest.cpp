// Tab in "Редактор", pressed on the X server's keyboard: the path, the
// interval while it is enabled, the chosen radio button, "Хорошо", "Отмена"
// and round again.
#include <QApplication>
#include <vector>

#include "chat/Unit2.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/RadioButton.h"
#include "tests/x11/DesktopTest.h"
#include "tests/x11/WaitFor.h"
#include "tests/x11/XServer.h"

namespace kolvar::testing {
namespace {

struct TTabCase {
    const char* name;
    bool timerChosen;
    std::vector<std::string> stops;  // after each Tab from the path
};

const TTabCase kTabCases[] = {
    {"EnterChosen", false, {"RB1", "Button1", "Button2", "Edit1"}},
    {"TimerChosen", true, {"SpinEdit1", "RB2", "Button1", "Button2", "Edit1"}},
};

void PrintTo(const TTabCase& row, std::ostream* out) { *out << row.name; }

// The dialog's control that has the focus (the spin edit's own line included).
std::string FocusedControl(const TForm2& dialog) {
    for (const char* name : {"Edit1", "SpinEdit1", "RB1", "RB2", "Button1", "Button2"})
        if (dialog.findChild<QWidget*>(name)->hasFocus()) return name;
    return "none";
}

class ExchangeDialogTab : public TDesktopTest, public ::testing::WithParamInterface<TTabCase> {
protected:
    TWindowManager WindowManager() const override { return TWindowManager::Openbox; }
};

TEST_P(ExchangeDialogTab, GoesFromThePathToTheChosenRadioButtonAndTheButtons) {
    RunChat([&](TForm1& form) {
        TForm2& dialog = *form.Form2;
        form.N38->Click();
        ASSERT_TRUE(WaitUntilShown(dialog));
        if (GetParam().timerChosen) ClickAt(ScreenPoint(*dialog.RB2));
        ClickAt(ScreenPoint(*dialog.Edit1));
        ASSERT_TRUE(WaitFor([&] {
            return dialog.Edit1->hasFocus() && FocusedTopLevel() == TopLevelOf(XWindowOf(dialog));
        })) << "the path field never had the keyboard";
        Screenshot("path");

        for (const std::string& stop : GetParam().stops) {
            const QWidget* before = QApplication::focusWidget();
            PressKey("Tab");
            WaitFor([&] { return QApplication::focusWidget() != before; });
            EXPECT_EQ(FocusedControl(dialog), stop);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(, ExchangeDialogTab, ::testing::ValuesIn(kTabCases), CaseName<TTabCase>);

}  // namespace
}  // namespace kolvar::testing
