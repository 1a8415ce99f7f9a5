// The application key hook against Qt's own key path: each key-down once,
// before the menu short cuts, the default button and the focused line edit.
#include <gmock/gmock.h>

#include <QColorDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "platform/ui/DefaultButton.h"
#include "platform/ui/Edit.h"
#include "platform/ui/KeyHook.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/PushButton.h"
#include "tests/support/qt/ActiveWindow.h"
#include "tests/support/qt/PlatformKeys.h"
#include "tests/support/qt/RecordingErrorSink.h"

namespace kolvar {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A window like the chat program's: a menu with short cuts F5 and Ctrl+Z, a
// default button and a line edit with the focus. Everything that happens is
// written to one journal, so the order shows.
class KeyHook : public testing::TGuardedTest {
protected:
    // The menu items, the button, the edit and the hook all write to journal_. The window is shown
    // before the edit takes the focus, as key presses need an active window and its native handle.
    void SetUp() override {
        testing::TGuardedTest::SetUp();
        QMenu* menu = window_.menuBar()->addMenu("&Menu");
        for (const auto& [name, keys] :
             {std::pair{"F5", QKeySequence(Qt::Key_F5)}, std::pair{"CtrlZ", QKeySequence(Qt::CTRL | Qt::Key_Z)}}) {
            auto* item = new TMenuItem(menu);
            item->setShortcut(keys);
            // Keeps its own copy of the name, since the handler outlives the loop variable.
            item->OnClick([this, name = std::string(name)] { journal_.push_back(name); });
            menu->addAction(item);
        }
        auto* client = new QWidget(&window_);
        auto* layout = new QVBoxLayout(client);
        input_ = new TEdit(client);
        // Writes the whole text after the change, not the key: Backspace on "a" gives "text " with
        // nothing behind it.
        input_->OnChange([this] { journal_.push_back("text " + input_->Text()); });
        layout->addWidget(input_);
        auto* button = new TPushButton(client);
        button->OnClick([this] { journal_.push_back("Enter"); });
        layout->addWidget(button);
        InstallDefaultButton(window_, *button);
        window_.setCentralWidget(client);
        // The hook gets the bare key code without modifiers, so Ctrl+Z is written as "hook Z".
        InstallKeyHook(window_, "hook",
                       [this](int key) { journal_.push_back("hook " + QKeySequence(key).toString().toStdString()); });
        ASSERT_TRUE(testing::ShowActive(window_));
        input_->setFocus();
    }

    // The native window that PressKey sends keys to; it is null until the widget has been shown,
    // so this is for use after SetUp.
    QWindow& Window() { return *window_.windowHandle(); }

    QMainWindow window_;
    TEdit* input_ = nullptr;
    std::vector<std::string> journal_;
};

// One key press and the complete journal it must leave, in order. The text is what the key would
// type, read as Latin-1.
struct TKeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    std::vector<std::string> journal;
};

TEST_F(KeyHook, SeesEachKeyDownOnceBeforeTheShortCutsAndTheFocusedControl) {
    // The rows share one edit and build on each other: Backspace needs the "a" typed by the row
    // before it. Where a key also triggers something, the hook's entry comes first. The system
    // keys leave the journal empty, so neither the hook nor the edit reacts to them.
    const TKeyCase cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, "a", {"hook A", "text a"}},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", {"hook Backspace", "text "}},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", {"hook Shift"}},
        {"Ctrl", Qt::Key_Control, Qt::ControlModifier, "", {"hook Control"}},
        {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier, "", {"hook CapsLock"}},
        // The line edit passes these on to every parent up to the window.
        {"Up", Qt::Key_Up, Qt::NoModifier, "", {"hook Up"}},
        {"Down", Qt::Key_Down, Qt::NoModifier, "", {"hook Down"}},
        {"Left", Qt::Key_Left, Qt::NoModifier, "", {"hook Left"}},
        {"F1", Qt::Key_F1, Qt::NoModifier, "", {"hook F1"}},
        {"F5 short cut", Qt::Key_F5, Qt::NoModifier, "", {"hook F5", "F5"}},
        {"Ctrl+Z short cut", Qt::Key_Z, Qt::ControlModifier, "\x1a", {"hook Z", "CtrlZ"}},
        {"Enter, the default button", Qt::Key_Return, Qt::NoModifier, "\r", {"hook Return", "Enter"}},
        // System keys.
        {"Alt", Qt::Key_Alt, Qt::NoModifier, "", {}},
        {"Alt+X", Qt::Key_X, Qt::AltModifier, "x", {}},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, "", {}},
        {"F10", Qt::Key_F10, Qt::NoModifier, "", {}},
    };
    input_->SetText("");
    for (const TKeyCase& c : cases) {
        // Cleared for each row, so a key that reached the hook twice would show as an extra entry.
        journal_.clear();
        testing::PressKey(Window(), c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(journal_, c.journal) << c.name;
    }
}

TEST_F(KeyHook, SeesEveryAutoRepeat) {
    // The first press is an ordinary one; the two after it carry the auto-repeat flag.
    for (int i = 0; i < 3; ++i) testing::PressKey(Window(), Qt::Key_Down, Qt::NoModifier, {}, i > 0);
    EXPECT_THAT(journal_, ElementsAre("hook Down", "hook Down", "hook Down"));
}

TEST_F(KeyHook, SeesKeysOfEveryWindowOfTheProgram) {
    QWidget other;
    // This edit has no change handler, so typing "b" adds the hook's entry and no "text b",
    // although the hook was installed with window_ as its owner.
    auto* line = new TEdit(&other);
    ASSERT_TRUE(testing::ShowActive(other));
    line->setFocus();
    testing::PressKey(*other.windowHandle(), Qt::Key_Up);
    testing::PressKey(*other.windowHandle(), Qt::Key_B, Qt::NoModifier, "b");
    EXPECT_THAT(journal_, ElementsAre("hook Up", "hook B"));
}

TEST_F(KeyHook, LeavesKeysToAModalDialogAndAnOpenMenu) {
    QColorDialog dialog(&window_);
    // Set up before exec(), which blocks; the timer fires in the dialog's own event loop, and
    // reject() ends it.
    QTimer::singleShot(0, &dialog, [&] {
        testing::PressKey(*dialog.windowHandle(), Qt::Key_Down);
        dialog.reject();
    });
    dialog.exec();
    QMenu* menu = window_.menuBar()->actions().front()->menu();
    menu->popup(window_.geometry().center());
    // popup() returns at once, so the test waits for the menu's window before it sends a key
    // there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    testing::PressKey(*menu->windowHandle(), Qt::Key_Down);
    menu->close();
    EXPECT_THAT(journal_, IsEmpty());

    // The same key reaches the hook again once dialog and menu are gone, so the empty journal
    // above was not due to a hook that had stopped working.
    testing::PressKey(Window(), Qt::Key_Down);
    EXPECT_THAT(journal_, ElementsAre("hook Down"));
}

TEST_F(KeyHook, RunsInsideTheErrorGuardAndNeverConsumesTheKey) {
    // Added beside the fixture's hook. Its exception ends up as a shown message, and the "c" still
    // arrives in the edit.
    InstallKeyHook(window_, "failing hook", [](int) { throw std::runtime_error("hook failed"); });
    testing::PressKey(Window(), Qt::Key_C, Qt::NoModifier, "c");
    EXPECT_THAT(errors_->Shown(), ElementsAre("hook failed"));
    EXPECT_EQ(input_->Text(), "c");
}

TEST_F(KeyHook, EndsWithItsOwner) {
    {
        // Destroyed at the end of this block, and its hook with it; otherwise the key below would
        // also write "late".
        QObject owner;
        InstallKeyHook(owner, "short-lived", [this](int) { journal_.push_back("late"); });
    }
    testing::PressKey(Window(), Qt::Key_Up);
    EXPECT_THAT(journal_, ElementsAre("hook Up"));
}

}  // namespace
}  // namespace kolvar
