#pragma once
// A group box whose caption may have a colour of its own and be bold. Both
// stay with the caption: the controls inside keep their colour and the
// regular weight (a palette's text colour and a font would pass to them).
#include <QGroupBox>
#include <optional>

namespace kolvar {

class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent = nullptr);

    // A colour number (red + 256 * green + 65536 * blue).
    void SetCaptionColour(int colourNumber);
    // Name and size still come from the window, for the caption and the
    // controls alike.
    void SetCaptionBold();

protected:
    void paintEvent(QPaintEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    std::optional<int> captionColour_;
    bool captionBold_ = false;
};

}  // namespace kolvar
