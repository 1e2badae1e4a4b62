#include <QCoreApplication>
#include <gtest/gtest.h>

// The runner of the widget-free layers' tests: no GUI library is linked, so
// these tests show that the data store, settings, numbering and lunar dates
// work without one.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("DayloomTests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
