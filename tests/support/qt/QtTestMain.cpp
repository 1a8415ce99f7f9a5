// One QApplication for every test. Listing the tests (gtest_discover_tests at
// build time) needs no display, so it makes none.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot hand a window's size limits to a window
// manager and says so at every fixed-size change; nothing is amiss.
void QuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("does not support propagateSizeHints")) return;
    standardHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    standardHandler = qInstallMessageHandler(QuietAboutSizeHints);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
