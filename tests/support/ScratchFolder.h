#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace reversi::testing {

// A fixture with a folder of its own for files a test writes, removed with them at the end.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(folder_); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Writes `text` to the file `name` in the folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("reversi-test-" + std::to_string(::getpid()));
};

}  // namespace reversi::testing
