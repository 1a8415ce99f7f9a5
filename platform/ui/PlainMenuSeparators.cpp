/*
 * Wraps the application's style in a proxy that hands the base style a copy of a captioned
 * separator's option with the text removed. Drawing and measuring go through the same helper, so
 * the space reserved suits the bare line drawn. Other elements reach the base style unchanged.
 */
#include "platform/ui/PlainMenuSeparators.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <optional>

namespace kolvar {
namespace {

class TPlainSeparatorStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The copy lives in this local, so the pointer passed on stays valid through the call.
        if (const auto plain = WithoutText(element == CE_MenuItem, option)) {
            QProxyStyle::drawControl(element, &*plain, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (const auto plain = WithoutText(type == CT_MenuItem, option))
            return QProxyStyle::sizeFromContents(type, &*plain, size, widget);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

private:
    // Gives nothing when there is nothing to strip: the cast yields null for a null option or one
    // of another type, and a separator without text needs no copy.
    static std::optional<QStyleOptionMenuItem> WithoutText(bool menuItem, const QStyleOption* option) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!menuItem || !item || item->menuItemType != QStyleOptionMenuItem::Separator || item->text.isEmpty())
            return std::nullopt;
        QStyleOptionMenuItem plain = *item;
        // Only the copy is cleared; the style's caller keeps its option as it was.
        plain.text.clear();
        return plain;
    }
};

}  // namespace

void ShowMenuSeparatorsAsPlainLines() {
    static QPointer<TPlainSeparatorStyle> style;
    if (style) return;
    style = new TPlainSeparatorStyle(QApplication::style());
    QApplication::setStyle(style);
}

}  // namespace kolvar
