// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The entry of a window test: QTEST_MAIN, but with the application the
// program itself makes (its screen resolution rules, its translation, its
// title), so the window under test is the window the user sees.

#include <QApplication>
#include <QtTest>

#include "app/application_setup.h"

#define ZUMBELAT_WINDOW_TEST_MAIN(TestObject)                                                                          \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        const std::unique_ptr<QApplication> application = createApplication(argc, argv);                               \
        TestObject test;                                                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
