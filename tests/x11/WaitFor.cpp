/*
 * Qt events run before each test of the condition, which is tried at least once and then about
 * every 10 ms.
 */
#include "tests/x11/WaitFor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>

namespace kolvar::testing {

bool WaitFor(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(10000);
    for (;;) {
        QCoreApplication::processEvents();
        if (condition()) return true;
        if (deadline.hasExpired()) return false;
        QTest::qWait(10);
    }
}

}  // namespace kolvar::testing
