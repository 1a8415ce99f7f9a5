#include "platform/ui/DialogUser.h"

#include <QColorDialog>

#include "platform/ui/ColourNumber.h"
#include "platform/ui/FontChooser.h"

namespace kolvar {
namespace {

// The user at the screen. exec() makes each dialog application-modal, so the
// key hook sees that a dialog is open (QApplication::activeModalWidget()).
class TScreenDialogUser : public TDialogUser {
public:
    std::optional<int> ChooseColour(QWidget* parent, int preset) override {
        QColorDialog dialog(ColourFromNumber(preset), parent);
        dialog.setObjectName("ColourChooser");
        dialog.setWindowTitle(QString::fromUtf8("Цвет"));
        // A desktop's own dialog would be no Qt widget, and no modal one to the key hook.
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return NumberFromColour(dialog.selectedColor());
    }

    std::optional<TFontChoice> ChooseFont(QWidget* parent, const TFontChoice& preset,
                                          std::optional<int> onlySize) override {
        TFontChooser dialog(preset, onlySize, parent);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    }
};

std::shared_ptr<TDialogUser>& InstalledUser() {
    static std::shared_ptr<TDialogUser> user;
    return user;
}

}  // namespace

void SetDialogUser(std::shared_ptr<TDialogUser> user) { InstalledUser() = std::move(user); }

TDialogUser& CurrentDialogUser() {
    static TScreenDialogUser screen;
    const std::shared_ptr<TDialogUser>& user = InstalledUser();
    return user ? *user : screen;
}

}  // namespace kolvar
