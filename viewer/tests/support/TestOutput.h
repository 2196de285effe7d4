// Where a test writes its files: a directory of its own, so that tests run in parallel
// (ctest -j runs each in a process of its own) never share a file that one of them writes.
#ifndef CORVANE_VIEW_TESTS_TEST_OUTPUT_H
#define CORVANE_VIEW_TESTS_TEST_OUTPUT_H

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace corvane_view_test {

// CORVANE_VIEW_OUTPUT_DIR/<suite>.<test>/name, the directory made on first use ('/' of a
// parameterised test's name becomes '-'). Outside a test (a suite's set-up, which every test
// process of the suite runs) the directory is named after the process instead.
inline std::string OutputPath(const std::string& name) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string own = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name()
                                      : "process-" + std::to_string(getpid());
    for (char& c : own) {
        if (c == '/') c = '-';
    }
    const std::filesystem::path directory = std::filesystem::path(CORVANE_VIEW_OUTPUT_DIR) / own;
    std::filesystem::create_directories(directory);
    return (directory / name).string();
}

}  // namespace corvane_view_test

#endif
