/*
 * Changes the tool tips of the whole application in three independent ways. The pause is answered
 * by a proxy style laid over the current one, the staying time by an application-wide event filter
 * that shows the tip itself, and the colour goes into the tool tips' shared palette.
 */
#include "platform/ui/HintTiming.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QToolTip>
#include <limits>

#include "platform/ui/ColourNumber.h"

namespace kolvar {
namespace {

class THintPauseStyle : public QProxyStyle {
public:
    THintPauseStyle(QStyle* base, int pause) : QProxyStyle(base), pause_(pause) {}
    void SetPause(int pause) { pause_ = pause; }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ToolTip_WakeUpDelay) return pause_;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int pause_;
};

// Shows each hint without the tool tip's time limit; the tip still hides
// when the pointer leaves the control.
class THintsUntilLeave : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto* control = static_cast<QWidget*>(watched);
        // Left unhandled, the event goes Qt's usual way, so a parent's hint can still show.
        if (control->toolTip().isEmpty()) return false;
        // The largest int is about 24.8 days in milliseconds. Returning true afterwards keeps the
        // control from showing the tip again with Qt's own limit.
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), control->toolTip(), control, {},
                           std::numeric_limits<int>::max());
        return true;
    }
};

}  // namespace

void KeepHintsUntilLeave() {
    static QPointer<THintsUntilLeave> filter;
    if (filter) return;
    filter = new THintsUntilLeave(qApp);
    qApp->installEventFilter(filter);
}

void SetHintPause(int milliseconds) {
    static QPointer<THintPauseStyle> style;
    // Later calls only change the stored number, so proxies do not pile up on each other.
    if (style) {
        style->SetPause(milliseconds);
        return;
    }
    // The style in use stays the base, so only the pause changes.
    style = new THintPauseStyle(QApplication::style(), milliseconds);
    QApplication::setStyle(style);
}

void SetHintColour(int colourNumber) {
    // Starts from the palette in use, so its other colours survive.
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, ColourFromNumber(colourNumber));
    QToolTip::setPalette(palette);
}

}  // namespace kolvar
