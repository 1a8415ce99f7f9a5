// The window tests under a real X server. The display is the test
// program's own, made before the QApplication that connects to it and
// stopped after it; listing the tests (at build time) makes none.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/x11/TestDesktop.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    kolvar::testing::TTestDesktop desktop;
    kolvar::testing::SetDesktop(&desktop);
    if (!desktop.Started()) return RUN_ALL_TESTS();  // every test skips, saying why
    qputenv("DISPLAY", desktop.DisplayName().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
