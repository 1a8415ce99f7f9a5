#include "platform/ui/Edit.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>

#include "platform/ui/ErrorGuard.h"
#include "platform/ui/WidgetText.h"

namespace kolvar {
namespace {

// Sees every text the line edit is given, typed, pasted, dropped or set
// from code, after it is in and the cursor placed after it. A CR or LF
// becomes the blank the line shows for it, in place, so the cursor stays.
// What the user inserts is cut to the limit; a text already longer than the
// limit (set from code) may only shrink.
class TInputFilter : public QValidator {
public:
    TInputFilter(const QString& shown, const bool& settingFromCode, const int& maxLength, QObject* parent)
        : QValidator(parent), shown_(shown), settingFromCode_(settingFromCode), maxLength_(maxLength) {}

    State validate(QString& input, int& cursor) const override {
        for (QChar& c : input)
            if (c == u'\r' || c == u'\n') c = u' ';
        if (settingFromCode_ || maxLength_ <= 0) return Acceptable;
        const qsizetype limit = std::max<qsizetype>(maxLength_, shown_.size());
        const qsizetype cut = std::min<qsizetype>(input.size() - limit, cursor);
        if (cut <= 0) return input.size() <= limit ? Acceptable : Invalid;
        input.remove(cursor - cut, cut);
        cursor -= static_cast<int>(cut);
        // Nothing left of the insertion: refuse it, which keeps the undo history.
        return input.size() <= limit && input != shown_ ? Acceptable : Invalid;
    }

private:
    const QString& shown_;
    const bool& settingFromCode_;
    const int& maxLength_;
};

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new TInputFilter(shown_, settingFromCode_, maxLength_, this));
    connect(this, &QLineEdit::textChanged, this, &TEdit::TextChanged);
}

std::string TEdit::Text() const { return ToCp1251(text()); }

void TEdit::SetText(std::string_view cp1251) {
    QScopedValueRollback fromCode(settingFromCode_, true);
    setText(ToQString(cp1251));
}

void TEdit::OnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

void TEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::OtherFocusReason) selectAll();
}

void TEdit::TextChanged() {
    // Compared with the widget's text, not the signal's copy, which may be
    // stale when a handler has changed the text meanwhile.
    if (text() == shown_) return;
    shown_ = text();
    if (onChange_) RunGuarded(objectName().toStdString(), onChange_);
}

}  // namespace kolvar
