#include <gtest/gtest.h>

#include <QCoreApplication>

// Tests of objects that need Qt's event loop but no widget: one plain application object.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
