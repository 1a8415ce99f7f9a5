/*
 * Offers the stored colour as the preset and overwrites it only when a choice comes back.
 */
#include "platform/ui/ColourDialog.h"

#include "platform/ui/DialogUser.h"

namespace kolvar {

bool TColourDialog::Execute(QWidget* parent) {
    const std::optional<int> chosen = CurrentDialogUser().ChooseColour(parent, colour_);
    if (!chosen) return false;
    colour_ = *chosen;
    return true;
}

}  // namespace kolvar
