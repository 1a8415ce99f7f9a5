#include "platform/ui/PushButton.h"

namespace kolvar {

// Qt's own default-button logic belongs to dialogs; the window's Enter key
// is InstallDefaultButton's.
TPushButton::TPushButton(QWidget* parent) : TClickButton<QPushButton>(parent) { setAutoDefault(false); }

}  // namespace kolvar
