// The test program's main. Every test process gets a temporary folder of its own
// (TMPDIR and TEST_TMPDIR point into it, so std::filesystem::temp_directory_path()
// and testing::TempDir() both land there) and fails when a test leaves anything
// behind in it. ctest runs each test in a process of its own, so a leftover is
// reported on the test that made it, and parallel runs never share a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

class OwnTemporaryFolder : public ::testing::Environment {
public:
    void SetUp() override {
        std::random_device entropy;
        folder_ = fs::temp_directory_path() /
                  ("dustward_tests_" + std::to_string(entropy()) + "_" + std::to_string(entropy()));
        fs::create_directories(folder_);
        ::setenv("TMPDIR", folder_.c_str(), 1);
        ::setenv("TEST_TMPDIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code error;
        std::string left;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error))
            left += "\n  " + entry.path().filename().string();
        EXPECT_TRUE(left.empty()) << "left behind in the temporary folder:" << left;
        fs::remove_all(folder_, error);
    }

private:
    fs::path folder_;
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers no library is ever unloaded. SDL unloads the GL driver when
// a window closes; the leak check at exit could then not name the driver's own
// leaks (tests/sanitizer/lsan.supp matches them by library name) and would trip
// over the thread-local storage the driver left behind. Defined in the program,
// this wins over the C library's for every library that calls it.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new OwnTemporaryFolder);
    return RUN_ALL_TESTS();
}
