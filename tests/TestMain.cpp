#include <gtest/gtest.h>

#include <cstdlib>

// Test binaries also run at build time (test discovery), where no display may exist.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
