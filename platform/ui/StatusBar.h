#pragma once
// The status bar: three plain-text panels with sunken bevels, side by side
// without gaps: 130 and 322 pixels wide and the rest of the bar. A panel shows
// the first line of its text, clipped to its width.
#include <QStatusBar>
#include <array>
#include <string>
#include <string_view>

class QLabel;

namespace kolvar {

class TStatusBar : public QStatusBar {
    Q_OBJECT

public:
    static constexpr int PanelCount = 3;

    explicit TStatusBar(QWidget* parent = nullptr);

    // Both throw EListIndexError outside 0 .. PanelCount - 1.
    const std::string& PanelText(int index) const;
    // Setting the text a panel holds changes nothing (1 ms polls write it).
    void SetPanelText(int index, std::string_view cp1251);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Gives the panel's label the part of its text that can show, so that the
    // cost of a text does not grow with its length.
    void ShowPanel(int index);

    std::array<QLabel*, PanelCount> panels_{};
    std::array<std::string, PanelCount> texts_;  // cp1251, exactly as set
    int narrowestGlyph_ = 1;                     // in pixels, of the bar's font
};

}  // namespace kolvar
