// How the windows stand on the screen: an auxiliary window stays above the
// main window when the user clicks the main window, and an error box opens
// above the window it belongs to, under openbox and without a window manager.
#include <QEvent>
#include <QWindow>

#include "config/Config.h"
#include "platform/ui/MenuItem.h"
#include "tests/x11/DesktopTest.h"
#include "tests/x11/WaitFor.h"
#include "tests/x11/XServer.h"

namespace kolvar::testing {
namespace {

struct TAuxiliaryWindowCase {
    const char* name;
    TMenuItem* TForm1::*command;  // the main window's command that opens it
    QWidget* (*window)(TForm1&);
};

const TAuxiliaryWindowCase kAuxiliaryWindows[] = {
    {"AboutBox", &TForm1::N12, [](TForm1& form) -> QWidget* { return form.Form3; }},
    {"ExchangeDialog", &TForm1::N38, [](TForm1& form) -> QWidget* { return form.Form2; }},
    {"Keyboard", &TForm1::N22, [](TForm1& form) -> QWidget* { return form.Form4; }},
};

void PrintTo(const TAuxiliaryWindowCase& row, std::ostream* out) { *out << row.name; }

// A point near a corner of `window`'s inside that `cover`, frame included,
// leaves free.
QPoint UncoveredPoint(const QWidget& window, const QWidget& cover) {
    const QRect inside = XGeometry(XWindowOf(window)).adjusted(8, 8, -8, -8);
    const QRect covered = XGeometry(TopLevelOf(XWindowOf(cover)));
    for (const QPoint corner : {inside.bottomLeft(), inside.bottomRight(), inside.topRight(), inside.topLeft()})
        if (!covered.contains(corner)) return corner;
    ADD_FAILURE() << "\"" << cover.windowTitle().toStdString() << "\" covers the main window";
    return inside.center();
}

// Counts the mouse releases the X server hands to a window, disabled or not.
class TMouseWitness : public QObject {
public:
    explicit TMouseWitness(QWidget& window) : window_(*window.windowHandle()) { window_.installEventFilter(this); }
    ~TMouseWitness() override { window_.removeEventFilter(this); }
    int Releases() const { return releases_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) ++releases_;
        return false;
    }

private:
    QWindow& window_;
    int releases_ = 0;
};

class AuxiliaryWindow : public TDesktopTest, public ::testing::WithParamInterface<TAuxiliaryWindowCase> {
protected:
    TWindowManager WindowManager() const override { return TWindowManager::Openbox; }
};

// The window manager handles the click before it passes it on, so once the
// main window has it, any raise the click caused has happened.
TEST_P(AuxiliaryWindow, StaysAboveTheMainWindowAfterAClickOnIt) {
    RunChat([&](TForm1& form) {
        (form.*GetParam().command)->Click();
        QWidget& window = *GetParam().window(form);
        ASSERT_TRUE(WaitUntilShown(window));
        EXPECT_TRUE(StandsAbove(window, form)) << "as it opened";

        const TMouseWitness witness(form);
        ClickAt(UncoveredPoint(form, window));
        ASSERT_TRUE(WaitFor([&] { return witness.Releases() > 0; })) << "the click never reached the main window";
        EXPECT_TRUE(StandsAbove(window, form)) << "after the click";
        Screenshot("after-click");
    });
}

INSTANTIATE_TEST_SUITE_P(, AuxiliaryWindow, ::testing::ValuesIn(kAuxiliaryWindows), CaseName<TAuxiliaryWindowCase>);

using ErrorBox = TOnEachDesktop;

TEST_P(ErrorBox, OfTheChatProgramsStartOpensAboveTheMainWindow) {
    RemoveFile("Images/Foto.bmp");
    RunChat([&](TForm1& form) { ExpectErrorBoxAbove(form); });
}

TEST_P(ErrorBox, OfTheConfigurationProgramsStartOpensAboveItsWindow) {
    WriteConfig({"[kolvar]", "Visual effect=No"});  // no line 3
    RunConfig([&](config::TForm1& form) { ExpectErrorBoxAbove(form); });
}

INSTANTIATE_TEST_SUITE_P(, ErrorBox, kEachWindowManager, DesktopName);

}  // namespace
}  // namespace kolvar::testing
