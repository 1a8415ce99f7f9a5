/*
 * Questions about windows are answered by running a command-line X tool and parsing the text it
 * prints. Run blocks until the tool exits without running this program's event loop, so Qt handles
 * the resulting events only once the caller processes them. Comparisons of stacking and focus
 * first climb from a window to its top-level ancestor, because the root's list of children holds
 * only those. No answer is cached, so a caller can poll for a change.
 */
#include "tests/x11/XServer.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QWidget>

namespace kolvar::testing {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    // A tool that cannot start also ends up here; the test is marked failed, yet the caller still
    // gets whatever was printed, perhaps nothing.
    if (!tool.waitForFinished(10000)) ADD_FAILURE() << program.toStdString() << " did not finish";
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QString Hex(TXWindow window) { return "0x" + QString::number(window, 16); }

// The first number of `text` after `label`; nullopt where there is none.
std::optional<qint64> NumberAfter(const QString& text, const QString& label) {
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(label) + R"(\s*(-?0x[0-9a-f]+|-?\d+))").match(text);
    if (!match.hasMatch()) return std::nullopt;
    bool ok = false;
    // Base 0 lets the prefix decide: "0x1c00007" reads as 29360135, "-5" as -5.
    const qint64 number = match.captured(1).toLongLong(&ok, 0);
    return ok ? std::optional(number) : std::nullopt;
}

QString WindowInfo(TXWindow window, const QStringList& options = {}) {
    return Run("xwininfo", options + QStringList{"-id", Hex(window)});
}

// The root window's children, the topmost first.
QList<TXWindow> RootStacking() {
    QList<TXWindow> windows;
    const QStringList lines = Run("xwininfo", {"-root", "-children"}).split('\n');
    // Only lines that begin with an indented id are children; header lines have words before their
    // ids.
    static const QRegularExpression child(R"(^\s+(0x[0-9a-f]+) )");
    for (const QString& line : lines)
        if (const QRegularExpressionMatch match = child.match(line); match.hasMatch())
            windows.push_back(match.captured(1).toULong(nullptr, 16));
    return windows;
}

}  // namespace

TXWindow XWindowOf(const QWidget& window) { return static_cast<TXWindow>(window.winId()); }

bool IsViewable(TXWindow window) { return WindowInfo(window).contains("Map State: IsViewable"); }

QRect XGeometry(TXWindow window) {
    // All four numbers come from one reply, so they describe the same moment.
    const QString info = WindowInfo(window);
    const auto left = NumberAfter(info, "Absolute upper-left X:");
    const auto top = NumberAfter(info, "Absolute upper-left Y:");
    const auto width = NumberAfter(info, "Width:");
    const auto height = NumberAfter(info, "Height:");
    if (!left || !top || !width || !height) return {};
    return QRect(int(*left), int(*top), int(*width), int(*height));
}

TXWindow TopLevelOf(TXWindow window) {
    for (;;) {
        const QString tree = WindowInfo(window, {"-children"});
        const auto root = NumberAfter(tree, "Root window id:");
        const auto parent = NumberAfter(tree, "Parent window id:");
        // The climb ends just below the root. It also ends when the reply lacks an id or the
        // parent is 0, giving back the last window reached.
        if (!root || !parent || *parent == *root || *parent == 0) return window;
        window = TXWindow(*parent);
    }
}

bool IsAbove(TXWindow upper, TXWindow lower) {
    const QList<TXWindow> stacking = RootStacking();
    const qsizetype upperAt = stacking.indexOf(TopLevelOf(upper));
    const qsizetype lowerAt = stacking.indexOf(TopLevelOf(lower));
    // A lower index is higher on the screen: 0 against 2 is above. A window missing from the list
    // has -1 and makes the answer false.
    return upperAt >= 0 && lowerAt >= 0 && upperAt < lowerAt;
}

TXWindow FocusedTopLevel() {
    // The empty label takes the first number printed; without one the result is 0.
    const auto focus = NumberAfter(Run("xdotool", {"getwindowfocus", "-f"}), "");
    return focus ? TopLevelOf(TXWindow(*focus)) : 0;
}

QStringList RootPropertyNames() {
    QStringList names;
    // A name starts its line and is followed by "(" or ":", so indented continuation lines of a
    // value are skipped.
    static const QRegularExpression name(R"(^(\w+)[(:])");
    for (const QString& line : Run("xprop", {"-root"}).split('\n'))
        if (const QRegularExpressionMatch match = name.match(line); match.hasMatch())
            names.push_back(match.captured(1));
    return names;
}

void RemoveRootProperties(const QStringList& names) {
    QStringList arguments{"-root"};
    for (const QString& name : names) arguments << "-remove" << name;
    Run("xprop", arguments);
}

void ClickAt(QPoint screenPoint) {
    Run("xdotool", {"mousemove", QString::number(screenPoint.x()), QString::number(screenPoint.y()), "click", "1"});
}

void PressKey(const char* keysym) { Run("xdotool", {"key", keysym}); }

void SaveScreenshot(const std::string& name) {
    const QString folder = qEnvironmentVariable("KOLVAR_X11_SCREENSHOTS");
    if (!folder.isEmpty()) Run("import", {"-window", "root", folder + "/" + QString::fromStdString(name) + ".png"});
}

}  // namespace kolvar::testing
