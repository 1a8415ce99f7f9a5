#pragma once
// Who answers the colour and font dialogs: the user through the real dialogs
// in production, a script in tests.
#include <memory>
#include <optional>

#include "platform/ui/FontDialog.h"

class QWidget;

namespace kolvar {

class TDialogUser {
public:
    virtual ~TDialogUser() = default;
    // nullopt: the user cancelled.
    virtual std::optional<int> ChooseColour(QWidget* parent, int preset) = 0;
    virtual std::optional<TFontChoice> ChooseFont(QWidget* parent, const TFontChoice& preset,
                                                  std::optional<int> onlySize) = 0;
};

// The real dialogs until this is called; nullptr restores them.
void SetDialogUser(std::shared_ptr<TDialogUser> user);
// The one TColourDialog and TFontDialog ask.
TDialogUser& CurrentDialogUser();

}  // namespace kolvar
