#pragma once
// A top-level window that stands over another: the window manager keeps it
// above its owner and minimises the two together. Unlike a parent widget, the
// owner being disabled (a modality made by hand) leaves the window usable.
class QWidget;

namespace kolvar {

// Makes `window` transient for the platform window of `owner`'s top-level
// window, or for none when `owner` is null. Call it before `window` is shown:
// the platform hands the relation to the window manager when it maps it.
void SetTransientParent(QWidget& window, QWidget* owner);

}  // namespace kolvar
