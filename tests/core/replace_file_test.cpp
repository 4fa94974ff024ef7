// Writing a whole file under a name, by what stands there: a regular file or
// none replaced by rename, a link followed, a character device or FIFO written
// in place, a socket, block device or folder refused. The device nodes are
// made here, in a folder of the test's own (as root only).
#include "core/replace_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <string>

#include "core/unique_fd.hpp"
#include "support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

ino_t inode_of(const char* name) {
  struct stat info{};
  return ::stat(name, &info) == 0 ? info.st_ino : 0;
}

std::size_t files_in(const fs::path& folder) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
  return n;
}

TEST(ReplaceFile, ARegularFileOrNoneIsReplacedByRename) {
  TempDir dir;
  EXPECT_EQ(core::replace_file("new.txt", "one"), "");
  EXPECT_EQ(dir.read("new.txt"), "one");
  const ino_t before = inode_of("new.txt");
  EXPECT_EQ(core::replace_file("new.txt", "two"), "");
  EXPECT_EQ(dir.read("new.txt"), "two");
  EXPECT_NE(inode_of("new.txt"), before) << "written in place";
  EXPECT_EQ(files_in(dir.path()), 1u) << "nothing of the new file left behind";
}

// A link is followed, through a chain and to a missing end; what it leads to
// is what is written, and the links stay links.
TEST(ReplaceFile, ALinkIsFollowedToWhatItNames) {
  TempDir dir;
  fs::create_directory("sub");
  dir.write("sub/target.txt", "old");
  fs::create_symlink("sub/target.txt", "link");
  fs::create_symlink("link", "chain");
  fs::create_symlink("sub/missing.txt", "dangling");
  EXPECT_EQ(core::replace_file("chain", "new"), "");
  EXPECT_EQ(dir.read("sub/target.txt"), "new");
  EXPECT_TRUE(fs::is_symlink("chain"));
  EXPECT_TRUE(fs::is_symlink("link"));
  EXPECT_EQ(core::replace_file("dangling", "made"), "");
  EXPECT_EQ(dir.read("sub/missing.txt"), "made");
  EXPECT_TRUE(fs::is_symlink("dangling"));
  EXPECT_EQ(files_in(dir.path() / "sub"), 2u);

  fs::create_symlink("loop2", "loop1");
  fs::create_symlink("loop1", "loop2");
  EXPECT_NE(core::replace_file("loop1", "x"), "");
  EXPECT_TRUE(fs::is_symlink("loop1"));
}

TEST(ReplaceFile, AFifoIsWrittenInPlace) {
  TempDir dir;
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  auto reader = std::async(std::launch::async, [] {
    const core::UniqueFd in(::open("pipe", O_RDONLY));
    std::string got;
    char buffer[64];
    for (ssize_t n; (n = ::read(in.get(), buffer, sizeof buffer)) > 0;) got.append(buffer, n);
    return got;
  });
  EXPECT_EQ(core::replace_file("pipe", "through"), "");
  EXPECT_EQ(reader.get(), "through");
  EXPECT_TRUE(fs::is_fifo("pipe"));
}

// Made as root only: a null and a full device, a block device (never opened).
TEST(ReplaceFile, ACharacterDeviceIsWrittenInPlaceAndABlockDeviceRefused) {
  TempDir dir;
  if (::mknod("null", S_IFCHR | 0666, ::makedev(1, 3)) != 0) GTEST_SKIP() << "mknod needs root";
  ASSERT_EQ(::mknod("full", S_IFCHR | 0666, ::makedev(1, 7)), 0);
  ASSERT_EQ(::mknod("block", S_IFBLK | 0600, ::makedev(7, 0)), 0);
  fs::create_symlink("null", "to-null");
  EXPECT_EQ(core::replace_file("null", "gone"), "");
  EXPECT_EQ(core::replace_file("to-null", "gone"), "");
  EXPECT_NE(core::replace_file("full", "no room"), "") << "a write that fails is told";
  const std::string block = core::replace_file("block", "x");
  EXPECT_NE(block.find("block is a block device"), std::string::npos) << block;
  for (const char* name : {"null", "full"}) EXPECT_TRUE(fs::is_character_file(name)) << name;
  EXPECT_TRUE(fs::is_block_file("block"));
  EXPECT_EQ(files_in(dir.path()), 4u);
}

TEST(ReplaceFile, ASocketOrAFolderIsRefused) {
  TempDir dir;
  const core::UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM, 0));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const fs::path socket_path = dir.path() / "socket";
  ASSERT_LT(socket_path.string().size(), sizeof address.sun_path);
  socket_path.string().copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  fs::create_directory("folder");
  const std::string socket = core::replace_file("socket", "x");
  EXPECT_NE(socket.find("socket is a socket"), std::string::npos) << socket;
  EXPECT_NE(core::replace_file("folder", "x").find("folder is a folder"), std::string::npos);
  EXPECT_TRUE(fs::is_socket("socket"));
  EXPECT_TRUE(fs::is_directory("folder"));
  EXPECT_EQ(files_in(dir.path()), 2u);
}

}  // namespace
