#pragma once
// What every window's design shares: the form font, UTF-8 captions, and the
// placing of a control at its designed place.
#include <QFont>
#include <QFrame>
#include <QString>

namespace kolvar {

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// "MS Sans Serif", 8 points, height -11: 11 pixels.
inline QFont DesignFont() {
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    return font;
}

// Its parent, its name (the objectName tests find it by) and its place:
// left, top, width × height.
template <class Control>
Control* Place(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

// A panel, or a tab control without tabs: a raised frame.
inline QFrame* PlaceFrame(QWidget* parent, const char* name, int left, int top, int width, int height) {
    QFrame* frame = Place<QFrame>(parent, name, left, top, width, height);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

}  // namespace kolvar
