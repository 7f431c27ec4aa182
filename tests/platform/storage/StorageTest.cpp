/*
 * Exercises named text files kept in one folder, mostly by comparing what Storage reports with
 * what the disk holds. The fixture picks a folder path under a random root but doesn't create it,
 * and each test builds its own Storage on that path, often after planting files, links or
 * obstacles there. Raw, WriteRaw and Listing go to the disk without Storage, so a mistake shared
 * by its reading and writing can't hide. Failures are checked both in the returned result and in
 * the shared log.
 */
#include "platform/storage/Storage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps runs at the same time apart. Nothing is created here, so tests
        // can see Storage make the folder itself.
        root = fs::temp_directory_path() / ("dw-storage-" + std::to_string(rd()));
        folder = root / "Dustward";
    }
    void TearDown() override { fs::remove_all(root); }

    // A missing file gives an empty string here, the same as an empty file, so use Exists or
    // Listing to tell them apart.
    std::string Raw(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        fs::create_directories(folder);
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    /// Everything in the folder, to check that no temp file is left behind.
    std::vector<std::string> Listing() const {
        // The iterator throws if the folder doesn't exist, so call this only once something has
        // created it. Directory order is unspecified, hence the sort before names are compared.
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root, folder;
    Log log;
};

TEST_F(StorageTest, WriteCreatesTheFolderAndReadsBack) {
    Storage storage(folder, log);
    EXPECT_FALSE(storage.Exists("Save"));
    // Line feeds and two-byte UTF-8 letters would expose any newline translation or re-encoding on
    // the way to disk.
    const std::string text = "{\n    \"name\": \"\xC3\xA9t\xC3\xA9\"\n}";
    ASSERT_TRUE(storage.WriteText("Save", text));
    EXPECT_TRUE(storage.Exists("Save"));
    EXPECT_EQ(Raw("Save"), text);  // exactly the text: no mark, no newline added
    EXPECT_EQ(storage.ReadText("Save"), text);
    EXPECT_EQ(storage.PathOf("Save"), folder / "Save");
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Save"}));
}

TEST_F(StorageTest, OverwriteReplacesTheWholeText) {
    Storage storage(folder, log);
    // Going from 10000 bytes to 5 would leave a tail of x's if the old text were overwritten in
    // place without being cut.
    ASSERT_TRUE(storage.WriteText("Settings", std::string(10000, 'x')));
    ASSERT_TRUE(storage.WriteText("Settings", "short"));
    EXPECT_EQ(storage.ReadText("Settings"), "short");
    // Empty text is a stored value: the file exists and reads as "", unlike a missing file, which
    // reads as nullopt.
    ASSERT_TRUE(storage.WriteText("Settings", ""));
    EXPECT_EQ(storage.ReadText("Settings"), "");
    EXPECT_TRUE(storage.Exists("Settings"));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Settings"}));
}

TEST_F(StorageTest, ReadHonoursAByteOrderMark) {
    Storage storage(folder, log);
    WriteRaw("Achievements", "\xEF\xBB\xBF{}");
    EXPECT_EQ(storage.ReadText("Achievements"), "{}");
    // UTF-16 little-endian, bytes FF FE 7B 00 7D 00. The explicit length is needed because a plain
    // C string would end at the first zero, after three bytes.
    WriteRaw("Achievements", std::string("\xFF\xFE{\0}\0", 6));
    EXPECT_EQ(storage.ReadText("Achievements"), "{}");
}

TEST_F(StorageTest, MissingFilesAreLoggedOnReadAndFineOnDelete) {
    Storage storage(folder, log);
    EXPECT_EQ(storage.ReadText("Save"), std::nullopt);
    EXPECT_TRUE(log.Contains("couldn't open 'Save' for reading"));
    // Delete succeeds when the file is gone afterwards, whether or not it was there before.
    EXPECT_TRUE(storage.Delete("Save"));  // the folder does not even exist yet
    ASSERT_TRUE(storage.WriteText("Save", "x"));
    EXPECT_TRUE(storage.Delete("Save"));
    EXPECT_FALSE(storage.Exists("Save"));
    EXPECT_TRUE(storage.Delete("Save"));
}

TEST_F(StorageTest, NamesAreConfinedToTheFolder) {
    Storage storage(folder, log);
    WriteRaw("Keep", "kept");
    fs::create_directories(root / "outside");
    std::ofstream(root / "outside" / "Victim") << "victim";
    // The name with a zero byte needs its length of 5 spelled out, or it would shrink to the valid
    // name "Sa". The last one is 256 bytes, one more than the usual limit for a file name.
    for (const std::string& bad : std::vector<std::string>{
             "", ".", "..", "../Keep", "../outside/Victim", "a/b", "a\\b", "/etc/passwd", ".hidden",
             "C:Save", "Save\n", std::string("Sa\0ve", 5), std::string(256, 'n')}) {
        // Cleared for each name, so a message about an earlier one can't satisfy the log check
        // below.
        log.Clear();
        EXPECT_FALSE(Storage::IsValidName(bad)) << bad;
        EXPECT_FALSE(storage.Exists(bad)) << bad;
        EXPECT_EQ(storage.ReadText(bad), std::nullopt) << bad;
        EXPECT_FALSE(storage.WriteText(bad, "evil")) << bad;
        EXPECT_FALSE(storage.Delete(bad)) << bad;
        EXPECT_TRUE(log.Contains("is not a plain file name")) << bad;
    }
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Keep"}));
    EXPECT_EQ(Raw("Keep"), "kept");
    std::ifstream victim(root / "outside" / "Victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "victim");
    for (const char* good : {"Save", "Achievements", "save.json", "Slot 2", "\xC3\xA9t\xC3\xA9"})
        EXPECT_TRUE(Storage::IsValidName(good)) << good;
}

TEST_F(StorageTest, FailedRenameKeepsWhatWasThereAndLeavesNoTempFile) {
    Storage storage(folder, log);
    // A file can't be renamed over a folder, so the write gets as far as its last step and fails
    // there.
    fs::create_directories(folder / "Save" / "inside");  // a non-empty folder in the way
    StorageResult result = storage.WriteText("Save", "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("rename"), std::string::npos) << result.error;
    EXPECT_TRUE(log.Contains("couldn't write 'Save'"));
    EXPECT_TRUE(fs::is_directory(folder / "Save" / "inside"));
    EXPECT_FALSE(storage.Exists("Save"));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Save"}));
    EXPECT_FALSE(storage.Delete("Save"));  // a folder is not deleted as a file
}

// A write cut short (here by a file size limit, as a full disk would) must not touch
// the old file. The limit applies to this process only and is restored at once.
TEST_F(StorageTest, FailedWriteKeepsTheOldFile) {
    Storage storage(folder, log);
    const std::string old(4096, 'o');
    ASSERT_TRUE(storage.WriteText("Save", old));

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the size limit raises SIGXFSZ, which ends the process by default. Ignoring it
    // turns the overrun into an ordinary write error, so this must come before the limit is
    // lowered and be undone after it is raised again.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; a process may raise that again up to the hard limit without
    // special rights.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    StorageResult result = storage.WriteText("Save", std::string(8192, 'n'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    // The checks wait until the limit is restored, because test output sent to a file would be
    // subject to it too.
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("old file is kept"), std::string::npos) << result.error;
    EXPECT_EQ(storage.ReadText("Save"), old);
    EXPECT_EQ(Listing(), (std::vector<std::string>{"Save"}));
}

TEST_F(StorageTest, FolderThatCannotBeCreatedIsReported) {
    fs::create_directories(root);
    // This takes the very path that the fixture's folder variable names, so creating the folder
    // must fail.
    std::ofstream(root / "Dustward") << "a file where the folder should be";
    Storage storage(folder, log);
    StorageResult result = storage.WriteText("Save", "x");
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.Contains("couldn't create the data folder"));
    EXPECT_FALSE(storage.Exists("Save"));
    EXPECT_EQ(storage.ReadText("Save"), std::nullopt);
}

// A write killed midway (power cut, kill -9) leaves its temp file; the next write
// of that name clears it, and only it: other names' temps and look-alikes stay.
TEST_F(StorageTest, AWriteClearsTheTempFilesAnInterruptedWriteOfItsNameLeft) {
    Storage storage(folder, log);
    // A temp name is a dot, the file's name, ".tmp-" and six characters. The first two fit that
    // for Save and go; "toolong7" has eight characters and stays.
    WriteRaw(".Save.tmp-a1B2c3", "half a save");
    WriteRaw(".Save.tmp-zzzzzz", "another");
    WriteRaw(".Settings.tmp-a1B2c3", "not this name's");
    WriteRaw(".Save.tmp-toolong7", "not the temp pattern");
    WriteRaw("Save.tmp-a1B2c3", "a real file that only looks like one");
    // The suffix "folder" has six letters and so fits the pattern, but the entry is a directory
    // and is left alone.
    fs::create_directories(folder / ".Save.tmp-folder");
    ASSERT_TRUE(storage.WriteText("Save", "whole"));
    EXPECT_EQ(Listing(),
              (std::vector<std::string>{".Save.tmp-folder", ".Save.tmp-toolong7",
                                        ".Settings.tmp-a1B2c3", "Save", "Save.tmp-a1B2c3"}));
    EXPECT_EQ(storage.ReadText("Save"), "whole");
}

// The temp name adds 12 bytes to the name; past 243 the write would fail only
// once the temp file is made, so such a name is refused before anything is touched.
TEST_F(StorageTest, ANameTooLongForItsTempFileIsRefusedUpFront) {
    Storage storage(folder, log);
    // 243 bytes plus the 12 added for the temp file make 255, the usual limit for a file name, so
    // this length still works.
    const std::string longest(Storage::kMaxWritableName, 'n');
    ASSERT_TRUE(storage.WriteText(longest, "fits"));
    EXPECT_EQ(storage.ReadText(longest), "fits");
    EXPECT_TRUE(storage.Delete(longest));

    const std::string tooLong(Storage::kMaxWritableName + 1, 'n');
    StorageResult result = storage.WriteText(tooLong, "x");
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find("at most 243 bytes"), std::string::npos) << result.error;
    EXPECT_TRUE(log.Contains("at most 243 bytes"));
    // The folder exists from the first write, so the listing works, and its being empty shows that
    // the refused name left no temp file.
    EXPECT_TRUE(Listing().empty());
}

// Only a regular file is read: a pipe of that name would block the open forever.
TEST_F(StorageTest, APipeOfThatNameIsRefusedWithoutBlocking) {
    Storage storage(folder, log);
    fs::create_directories(folder);
    ASSERT_EQ(::mkfifo((folder / "Save").c_str(), 0600), 0);
    EXPECT_FALSE(storage.Exists("Save"));
    EXPECT_EQ(storage.ReadText("Save"), std::nullopt);
    EXPECT_TRUE(log.Contains("not a regular file"));
}

// A name that is a link is read only when it stays in the folder; writing
// replaces the link itself and never touches what it pointed at.
class StorageLinkTest : public StorageTest {
protected:
    void SetUp() override {
        // The base setup must run first because it sets root and folder; WriteRaw then creates the
        // folder that the links are placed in.
        StorageTest::SetUp();
        fs::create_directories(root / "outside");
        std::ofstream(root / "outside" / "Secret") << "secret";
        WriteRaw("Other", "other save");
        fs::create_symlink(root / "outside" / "Secret", folder / "Out");
        // A relative target is resolved from the link's own folder, so this one climbs out while
        // "Other" below stays inside.
        fs::create_symlink("../outside/Secret", folder / "RelativeOut");
        fs::create_symlink("Other", folder / "In");
        fs::create_symlink(root / "outside" / "Missing", folder / "Dangling");
        fs::create_symlink(root / "outside", folder / "OutFolder");
    }
    std::string Secret() const {
        std::ifstream in(root / "outside" / "Secret");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(StorageLinkTest, LinksOutOfTheFolderAreNeitherReadNorSaidToExist) {
    Storage storage(folder, log);
    for (const char* name : {"Out", "RelativeOut", "Dangling", "OutFolder"}) {
        SCOPED_TRACE(name);
        log.Clear();
        EXPECT_FALSE(storage.Exists(name));
        EXPECT_EQ(storage.ReadText(name), std::nullopt);
        // This looks for the content of the outside file, which must not reach the log either.
        EXPECT_FALSE(log.Contains("secret"));
    }
    EXPECT_TRUE(storage.Exists("In"));
    EXPECT_EQ(storage.ReadText("In"), "other save");
}

TEST_F(StorageLinkTest, WritingOrDeletingALinkReplacesTheLinkNotItsTarget) {
    Storage storage(folder, log);
    ASSERT_TRUE(storage.WriteText("Out", "mine"));
    EXPECT_FALSE(fs::is_symlink(folder / "Out"));
    EXPECT_EQ(storage.ReadText("Out"), "mine");
    EXPECT_TRUE(storage.Delete("RelativeOut"));
    // symlink_status looks at the entry itself without following it, so this shows that the link
    // is gone; the check below shows that its target is not.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "RelativeOut")));
    EXPECT_EQ(Secret(), "secret");
}

}  // namespace
}  // namespace dw
