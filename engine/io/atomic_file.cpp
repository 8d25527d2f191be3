/*
 * Reads and replaces whole files, with one pair of functions for POSIX and another for Windows;
 * the helpers after them serve both. A POSIX write follows a fixed order: create a uniquely named
 * temporary, set its mode, write, sync, close, rename, sync the folder. The temporary sits in the
 * target's folder so that the rename stays within one file system. Errors are logged here, so
 * callers need only the result. remove_stale_temporaries depends on the names both writers give
 * their temporaries, so these must change together.
 */
#include "engine/io/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/atomic_file_testing.h"
#include "engine/io/user_dir.h"

#if defined(_WIN32)
#include <cstdio>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

// Atomic because a write may run on another thread than the one that sets the fault.
std::atomic<testing::AtomicWriteFault> g_fault{testing::AtomicWriteFault::kNone};

void log_write_error(const fs::path& path, std::string_view reason) {
  std::string text = "Cannot write file: " + path.string();
  if (!reason.empty()) {
    text += " (";
    text += reason;
    text += ")";
  }
  log_error(text);
}

std::string errno_text(int err) {
  return std::strerror(err);
}

#if !defined(_WIN32)

// write() may accept fewer bytes than asked, so the loop moves on by what was taken. An
// interrupted call is repeated; on false, errno still holds the cause for the caller.
bool write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= size_t(n);
  }
  return true;
}

// Makes the rename itself durable. Some file systems refuse fsync on a folder
// (EINVAL); the file content is on disk already, so that is not a failure.
void sync_folder(const fs::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Only an interrupted sync is tried again; other errors end the loop unreported.
  while (::fsync(fd) != 0 && errno == EINTR) {
  }
  ::close(fd);
}

#endif

}  // namespace

namespace testing {
void set_atomic_write_fault(AtomicWriteFault fault) {
  g_fault.store(fault);
}
}  // namespace testing

#if !defined(_WIN32)

bool write_file_atomic(const fs::path& path, std::string_view bytes) {
  if (path.empty() || !path.has_filename()) {
    log_write_error(path, "no file name");
    return false;
  }
  const fs::path folder = path.parent_path();
  std::string temp = (folder / (path.filename().string() + ".tmp-XXXXXX")).string();
  // mkstemp replaces the X's inside the string, so temp holds the real name from here on.
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    log_write_error(path, errno_text(errno));
    return false;
  }
  // mkstemp makes the file 0600: keep the mode of the file being replaced, or the
  // usual 0644 for a new one.
  struct stat old_stat;
  // The mask keeps the permission bits and drops the file type: replacing a file of mode 0600
  // gives 0600 again.
  mode_t mode = (::stat(path.c_str(), &old_stat) == 0) ? (old_stat.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);

  // Takes the error by value, because close and unlink may change errno before the message is
  // built.
  auto fail = [&](int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    log_write_error(path, errno_text(err));
    return false;
  };
  if (!write_all(fd, bytes)) return fail(errno);
  // The content must reach the disk before the rename; otherwise a power cut could leave the new
  // name on incomplete data.
  if (::fsync(fd) != 0) return fail(errno);
  // The descriptor may not be closed a second time, even after an error, so this branch does its
  // own cleanup instead of calling fail.
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    log_write_error(path, errno_text(err));
    return false;
  }
  if (g_fault.load() == testing::AtomicWriteFault::kStopBeforeRename) {
    log_write_error(path, "test hook: stopped before the rename");
    return false;  // the temporary file stays, as after a crash
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    log_write_error(path, errno_text(err));
    return false;
  }
  sync_folder(folder);
  keep_user_files();
  return true;
}

std::optional<std::string> read_file(const fs::path& path) {
  // Opening a FIFO or a device waits for a writer, perhaps for ever: look first, and
  // open without waiting in case the file is swapped for one in between.
  struct stat before;
  // A failed stat is not reported here: open below fails too, and its errno separates a missing
  // file from a real error.
  if (::stat(path.c_str(), &before) == 0 && !S_ISREG(before.st_mode)) {
    log_error("Cannot read file: " + path.string() + " (not a regular file)");
    return std::nullopt;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR)
      log_error("Cannot read file: " + path.string() + " (" + errno_text(errno) + ")");
    return std::nullopt;
  }
  struct stat st;
  // Looks at the file actually opened, which the path may no longer name.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    log_error("Cannot read file: " + path.string() + " (not a regular file)");
    return std::nullopt;
  }
  std::string out;
  // The size is only a hint. Reading goes on until read() returns 0, so a file that grew or shrank
  // since is still taken to its end.
  out.reserve(size_t(st.st_size));
  char buffer[65536];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved because close may overwrite errno.
      int err = errno;
      ::close(fd);
      log_error("Cannot read file: " + path.string() + " (" + errno_text(err) + ")");
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buffer, size_t(n));
  }
  ::close(fd);
  return out;
}

#else  // _WIN32: std::filesystem::rename replaces the target (MoveFileExW).

bool write_file_atomic(const fs::path& path, std::string_view bytes) {
  if (path.empty() || !path.has_filename()) {
    log_write_error(path, "no file name");
    return false;
  }
  fs::path temp = path;
  temp += ".tmp";
  {
    // The inner block closes the stream before the rename, since Windows normally refuses to
    // rename a file that is still open.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      log_write_error(path, "cannot create the temporary file");
      return false;
    }
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    if (!out) {
      // Closed first for the same reason: an open file could not be removed.
      out.close();
      std::error_code ec;
      fs::remove(temp, ec);
      log_write_error(path, "write failed");
      return false;
    }
  }
  if (g_fault.load() == testing::AtomicWriteFault::kStopBeforeRename) {
    log_write_error(path, "test hook: stopped before the rename");
    return false;
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    log_write_error(path, ec.message());
    return false;
  }
  return true;
}

std::optional<std::string> read_file(const fs::path& path) {
  std::error_code ec;
  // A missing file leaves quietly; the failures below are logged.
  if (!fs::exists(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in || !fs::is_regular_file(path, ec)) {
    log_error("Cannot read file: " + path.string());
    return std::nullopt;
  }
  std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    log_error("Cannot read file: " + path.string());
    return std::nullopt;
  }
  return out;
}

#endif

bool write_text(const fs::path& path, std::string_view text) {
  return write_file_atomic(path, text);
}

bool file_exists(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool remove_file(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  // The error code decides, not the returned bool, which is also false when there was nothing to
  // remove.
  if (ec) {
    log_error("Cannot remove file: " + path.string() + " (" + ec.message() + ")");
    return false;
  }
  keep_user_files();
  return true;
}

std::optional<fs::path> move_aside(const fs::path& path, std::string_view tag) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
#if defined(_WIN32)
  gmtime_s(&utc, &now);
#else
  gmtime_r(&now, &utc);
#endif
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path.filename().string() + "." + std::string(tag) + "-" + stamp;
  for (int n = 1; n <= 100; ++n) {
    // Names are tried as base, base-2 and so on up to base-100, for files moved aside within the
    // same second.
    const fs::path target = path.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as taken. So does a name
    // whose status cannot be read.
    if (fs::symlink_status(target, ec).type() != fs::file_type::not_found) continue;
    fs::rename(path, target, ec);
    if (ec) break;
    log_error("Kept an unusable file as: " + target.string());
    return target;
  }
  log_error("Cannot move aside: " + path.string());
  return std::nullopt;
}

int remove_stale_temporaries(const fs::path& path) {
  // Covers both writers: for "a.sav" it accepts "a.sav.tmp" and "a.sav.tmp-Xy12Zw" but not
  // "a.sav.tmpl". The temporary of a write still in progress matches too, so no write of this path
  // may be running.
  const std::string prefix = path.filename().string() + ".tmp";
  std::error_code ec;
  int removed = 0;
  for (fs::directory_iterator it(path.parent_path().empty() ? "." : path.parent_path(), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(prefix) || (name.size() > prefix.size() && name[prefix.size()] != '-')) continue;
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    if (remove_file(it->path())) ++removed;
  }
  return removed;
}

bool make_dirs(const fs::path& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  std::error_code check;
  // Success is judged by the folder being there, whoever created it; the error from the creation
  // only adds detail to the message.
  if (fs::is_directory(path, check)) return true;
  log_error("Cannot create folder: " + path.string() + (ec ? " (" + ec.message() + ")" : std::string()));
  return false;
}

}  // namespace engine
