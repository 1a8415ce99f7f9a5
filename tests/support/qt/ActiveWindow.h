#pragma once
// Key events reach short cuts and default buttons only in the active window.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace kolvar::testing {

inline ::testing::AssertionResult ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return ::testing::AssertionFailure() << "window never active";
    return ::testing::AssertionSuccess();
}

}  // namespace kolvar::testing
