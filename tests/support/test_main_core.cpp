#include "Unanswered.h"
#include "UsersZone.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The runner of the widget-free layers' tests: no GUI library is linked, so
// these tests show that the data store, settings, numbering and lunar dates
// work without one.
int main(int argc, char** argv)
{
    dl::test::RunInTheUsersZone();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("DayloomTests");
    // A message box no test answers fails the test.
    dl::test::FailUnansweredBoxes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
