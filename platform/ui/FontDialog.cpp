/*
 * Hands the choosing to the current dialog user and stores a font only when one comes back.
 */
#include "platform/ui/FontDialog.h"

#include "platform/ui/DialogUser.h"

namespace kolvar {

bool TFontDialog::Execute(QWidget* parent) {
    std::optional<TFontChoice> chosen = CurrentDialogUser().ChooseFont(parent, font_, onlySize_);
    if (!chosen) return false;
    font_ = std::move(*chosen);
    return true;
}

}  // namespace kolvar
