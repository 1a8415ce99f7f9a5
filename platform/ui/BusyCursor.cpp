/*
 * Reduces repeated requests to at most one override on the application's cursor stack, so one off
 * undoes many ons.
 */
#include "platform/ui/BusyCursor.h"

#include <QApplication>

namespace kolvar {

void SetBusyCursor(bool on) {
    static bool busy = false;
    if (on == busy) return;
    busy = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace kolvar
