#pragma once
// What the windows' designs share: their colours, their font and the
// placing of a control at its designed place.
#include <QFont>
#include <QFrame>
#include <QString>

namespace kolvar {

constexpr int kSilver = 12632256;
constexpr int kBlack = 0;
constexpr int kWhite = 16777215;

inline QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// "MS Sans Serif", height -11: 11 pixels.
inline QFont DesignFont() {
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    return font;
}

template <class Control>
Control* Place(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(left, top, width, height);
    return control;
}

// A tab control without tabs: a raised frame.
inline QFrame* PlaceFrame(QWidget* parent, const char* name, int left, int top, int width, int height) {
    QFrame* frame = Place<QFrame>(parent, name, left, top, width, height);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

}  // namespace kolvar
