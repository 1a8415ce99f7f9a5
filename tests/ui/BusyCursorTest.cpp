/*
 * Checks that busy calls do not nest: Qt keeps override cursors on a stack, yet one false after
 * two trues must leave none.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/BusyCursor.h"

namespace kolvar {
namespace {

TEST(BusyCursor, IsOneStateNotAStack) {
    SetBusyCursor(true);
    SetBusyCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // A surplus false must not upset the next pair of calls.
    SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    SetBusyCursor(true);
    SetBusyCursor(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kolvar
