#include "platform/ui/FontSubstitutions.h"

#include <QFont>
#include <QStringList>

namespace kolvar {

void InstallFontSubstitutions() {
    // The narrower sans faces come first, so status texts fit their panels.
    QFont::insertSubstitutions("MS Sans Serif",
                               {"Liberation Sans", "Nimbus Sans", "DejaVu Sans Condensed", "DejaVu Sans"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "DejaVu Sans Mono"});
    // A rounded, informal face for the comic one.
    QFont::insertSubstitutions("Comic Sans MS", {"Comfortaa", "DejaVu Sans"});
}

}  // namespace kolvar
