#pragma once
// The enabled state a poll keeps. The polls run every millisecond, so a
// write that changes nothing is skipped.
#include <QAction>
#include <QWidget>

namespace kolvar {

inline void FollowEnabled(QWidget& control, bool enabled) {
    if (control.isEnabled() != enabled) control.setEnabled(enabled);
}

inline void FollowEnabled(QAction& item, bool enabled) {
    if (item.isEnabled() != enabled) item.setEnabled(enabled);
}

}  // namespace kolvar
