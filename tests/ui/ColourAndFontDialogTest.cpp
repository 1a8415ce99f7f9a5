/*
 * Tests the colour and font dialogs in two ways. The first tests install a scripted user, so
 * Execute takes a queued answer; they compare the presets, the results and what a Cancel keeps.
 * The later ones open the real dialogs, whose Execute blocks in an event loop. Each of these
 * therefore posts a callback first and calls Execute after it; the callback finds the open dialog,
 * inspects and changes its controls, and accepts or rejects it from inside that loop.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "platform/ui/ColourDialog.h"
#include "platform/ui/FontDialog.h"
#include "tests/support/qt/ScriptedDialogUser.h"

namespace kolvar {
namespace {

using testing::TScriptedDialogs;

const TFontChoice kBoldCourier{.name = "Courier New", .size = 12, .bold = true, .italic = false};

// Each Execute in turn: the user's answer, what Execute returns, the value after.
TEST(ColourDialog, OpensWithItsColourTakesOkAndKeepsItOnCancel) {
    TScriptedDialogs dialogs;
    TColourDialog dialog;
    EXPECT_EQ(dialog.Colour(), 0);
    struct TStep {
        std::optional<int> answer;
        bool confirmed;
        int colour;
    };
    // The last step answers OK with 0, which must count as a colour and not as a Cancel.
    const TStep steps[] = {{0x563412, true, 0x563412}, {std::nullopt, false, 0x563412}, {0, true, 0}};
    for (const TStep& step : steps) {
        dialogs.User().QueueColour(step.answer);
        EXPECT_EQ(dialog.Execute(nullptr), step.confirmed);
        EXPECT_EQ(dialog.Colour(), step.colour);
    }
    dialog.SetColour(12632256);
    dialogs.User().QueueColour(std::nullopt);
    dialog.Execute(nullptr);
    // Each dialog opens with the value left before it: 0 at first, 0x563412 after the OK and again
    // after the Cancel, then the number set from code. The 0 chosen in the third step was replaced
    // before another dialog opened.
    EXPECT_EQ(dialogs.User().ColourPresets(), (std::vector<int>{0, 0x563412, 0x563412, 12632256}));
}

TEST(FontDialog, OpensWithItsFontTakesOkKeepsItOnCancelAndPassesTheSizeLimit) {
    TScriptedDialogs dialogs;
    TFontDialog dialog;
    EXPECT_EQ(dialog.Font(), (TFontChoice{.name = "MS Sans Serif", .size = 8}));
    dialogs.User().QueueFont(kBoldCourier);
    EXPECT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.Font(), kBoldCourier);

    // The limit is passed to the dialog user but does not touch the stored font, which still has
    // size 12 after the Cancel.
    dialog.LimitToSize(8);
    dialogs.User().QueueFont(std::nullopt);
    EXPECT_FALSE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.Font(), kBoldCourier);

    EXPECT_EQ(dialogs.User().FontPresets(), (std::vector<TFontChoice>{TFontChoice{}, kBoldCourier}));
    EXPECT_EQ(dialogs.User().FontSizeLimits(), (std::vector<std::optional<int>>{std::nullopt, 8}));
}

TEST(ScriptedDialogUser, ADialogWithNoAnswerQueuedFailsAndCancels) {
    TScriptedDialogs dialogs;
    TColourDialog colour;
    TFontDialog font;
    bool confirmed = true;
    // The macro catches the failure raised inside it and checks its text, so this test passes
    // because the dialog fails. The flag starts as true, so the false below comes from Execute.
    EXPECT_NONFATAL_FAILURE(confirmed = colour.Execute(nullptr), "no answer queued");
    EXPECT_FALSE(confirmed);
    EXPECT_NONFATAL_FAILURE(confirmed = font.Execute(nullptr), "no answer queued");
    EXPECT_FALSE(confirmed);
}

// The real dialogs, answered by a "user" that acts on the open modal dialog
// from inside its event loop and then presses OK (true) or Cancel (false).
template <typename Dialog>
void AnswerTheNextDialog(std::function<bool(Dialog&)> act) {
    // Call this before Execute: the zero timer fires once the dialog's event loop runs. By then
    // this function has returned, so the callback must own act.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<Dialog*>(modal);
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog of the expected kind is open";
            // A dialog left open would keep Execute from returning and hang the test.
            if (auto* other = qobject_cast<QDialog*>(modal)) other->reject();
            return;
        }
        if (act(*dialog)) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

TEST(RealColourDialog, OpensPresetAndReturnsTheChosenColourNumberOnOkOnly) {
    TColourDialog dialog;
    dialog.SetColour(255);  // red
    // Two rounds on one dialog: the first opens red, picks 0x12, 0x34, 0x56 and presses OK; the
    // second opens with that choice, picks blue and cancels.
    for (const bool ok : {true, false}) {
        AnswerTheNextDialog<QColorDialog>([ok](QColorDialog& shown) {
            EXPECT_EQ(shown.currentColor(), ok ? QColor(255, 0, 0) : QColor(0x12, 0x34, 0x56));
            shown.setCurrentColor(ok ? QColor(0x12, 0x34, 0x56) : QColor(0, 0, 255));
            return ok;
        });
        EXPECT_EQ(dialog.Execute(nullptr), ok);
        // Red is the lowest byte of a colour number, so this is 0x563412. It holds in both rounds,
        // as the Cancel must not store the blue.
        EXPECT_EQ(dialog.Colour(), 0x12 + 256 * 0x34 + 65536 * 0x56);
    }
}

// Pointers into an open font dialog, valid while it exists. A control that was not found is null.
struct TFontChooserControls {
    QListWidget* faces;
    QListWidget* styles;
    QLineEdit* size;
    QListWidget* sizes;
    QPushButton* ok;
};

TFontChooserControls ControlsOf(QDialog& dialog) {
    QPushButton* ok = nullptr;
    // The OK button is found by its caption, spelled in Cyrillic letters; the Latin ones that look
    // alike would not match.
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == QString::fromUtf8("ОК")) ok = button;
    return {dialog.findChild<QListWidget*>("FaceList"), dialog.findChild<QListWidget*>("StyleList"),
            dialog.findChild<QLineEdit*>("SizeEdit"), dialog.findChild<QListWidget*>("SizeList"), ok};
}

QStringList Texts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) texts.append(list.item(row)->text());
    return texts;
}

void Select(QListWidget& list, const QString& text) {
    const auto found = list.findItems(text, Qt::MatchExactly);
    // ASSERT leaves just this helper: a missing row fails the test, but the caller goes on with
    // the old selection.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list.setCurrentItem(found.front());
}

TEST(RealFontDialog, OffersFaceStyleAndAnySizeButNoEffectsAndReturnsTheChoiceOnOk) {
    // The test depends on the installed fonts: the preset face must be missing and the face picked
    // later must be present.
    ASSERT_FALSE(QFontDatabase::families().contains("MS Sans Serif"));
    ASSERT_TRUE(QFontDatabase::families().contains("DejaVu Sans"));
    TFontDialog dialog;
    AnswerTheNextDialog<QDialog>([](QDialog& shown) {
        const TFontChooserControls controls = ControlsOf(shown);
        EXPECT_TRUE(controls.faces && controls.styles && controls.size && controls.sizes && controls.ok);
        // Cancels before a null pointer is used. ASSERT would not compile here, as it returns no
        // value and the lambda returns bool.
        if (!(controls.faces && controls.styles && controls.size && controls.sizes && controls.ok)) return false;
        // The preset face stays as given although the system lacks it.
        EXPECT_EQ(controls.faces->currentItem()->text(), "MS Sans Serif");
        // Rows 0 to 3 are regular, bold, italic and bold italic; the row numbers used below rely
        // on this order.
        EXPECT_EQ(Texts(*controls.styles), QString::fromUtf8("Обычный|Полужирный|Курсив|Полужирный курсив").split('|'));
        EXPECT_EQ(controls.styles->currentRow(), 0);
        EXPECT_EQ(controls.size->text(), "8");
        EXPECT_EQ(controls.sizes->currentItem()->text(), "8");
        EXPECT_GE(controls.sizes->count(), 10);
        // No underline or strike-out box, no colour choice.
        EXPECT_TRUE(shown.findChildren<QCheckBox*>().isEmpty());
        EXPECT_TRUE(shown.findChildren<QComboBox*>().isEmpty());

        Select(*controls.faces, "DejaVu Sans");
        controls.styles->setCurrentRow(3);
        // Without a size the dialog cannot be confirmed; a typed 13 enables OK again but leaves no
        // row of the size list current.
        controls.size->setText("");
        EXPECT_FALSE(controls.ok->isEnabled());
        controls.size->setText("13");  // not in the list: typed
        EXPECT_TRUE(controls.ok->isEnabled());
        EXPECT_EQ(controls.sizes->currentItem(), nullptr);
        return true;
    });
    EXPECT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.Font(), (TFontChoice{.name = "DejaVu Sans", .size = 13, .bold = true, .italic = true}));

    // The second opening starts from the accepted choice, row 3. Bold alone and size 24 are then
    // picked and cancelled, so the font checked afterwards is still the first one.
    AnswerTheNextDialog<QDialog>([](QDialog& shown) {
        const TFontChooserControls controls = ControlsOf(shown);
        EXPECT_EQ(controls.styles->currentRow(), 3);
        controls.styles->setCurrentRow(1);
        Select(*controls.sizes, "24");
        EXPECT_EQ(controls.size->text(), "24");
        return false;
    });
    EXPECT_FALSE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.Font(), (TFontChoice{.name = "DejaVu Sans", .size = 13, .bold = true, .italic = true}));
}

TEST(RealFontDialog, LimitedToOneSizeOffersOnlyThatSize) {
    TFontDialog dialog;
    dialog.SetFont({.name = "Courier New", .size = 8, .italic = true});
    dialog.LimitToSize(8);
    AnswerTheNextDialog<QDialog>([](QDialog& shown) {
        const TFontChooserControls controls = ControlsOf(shown);
        EXPECT_EQ(Texts(*controls.sizes), QStringList{"8"});
        // With the field locked and one row in the list, no other size can be typed or picked.
        EXPECT_TRUE(controls.size->isReadOnly());
        EXPECT_EQ(controls.faces->currentItem()->text(), "Courier New");
        // Row 1 is bold without italic, so the result swaps the preset's italic for bold and keeps
        // face and size.
        controls.styles->setCurrentRow(1);
        return true;
    });
    EXPECT_TRUE(dialog.Execute(nullptr));
    EXPECT_EQ(dialog.Font(), (TFontChoice{.name = "Courier New", .size = 8, .bold = true}));
}

}  // namespace
}  // namespace kolvar
