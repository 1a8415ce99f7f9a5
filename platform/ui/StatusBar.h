#pragma once
// The status bar: three plain-text panels with sunken bevels, side by side
// without gaps: 130 and 322 pixels wide and the rest of the bar.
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

private:
    std::array<QLabel*, PanelCount> panels_{};
    std::array<std::string, PanelCount> texts_;  // cp1251, exactly as set
};

}  // namespace kolvar
