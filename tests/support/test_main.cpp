#include "DesktopPlatform.h"
#include "Unanswered.h"
#include "UsersZone.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef DL_TEST_GUARDED_APP
#include "Application.h"
#endif

int main(int argc, char** argv)
{
    // Tests never need a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    dl::test::RunInTheUsersZone();
#ifdef DL_TEST_GUARDED_APP
    // The program's own application object, with its guard around every event.
    dl::Application app(argc, argv);
#else
    QApplication app(argc, argv);
#endif
    QApplication::setApplicationName("DayloomTests");
    dl::InstallDesktopPlatform();
    // No test waits for a person: what no test answers fails the test.
    dl::test::FailUnansweredBoxes();
    dl::test::FailUnansweredWindows();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
