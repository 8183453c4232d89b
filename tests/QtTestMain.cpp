#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

// Widget tests need one application object; test binaries also run at build time (test
// discovery), where no display may exist.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
