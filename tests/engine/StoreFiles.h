#pragma once
// What the store's file tests share: reading and writing whole files, the files the store
// moved aside, and running a check in a child process (for a per-process file size limit
// standing in for a full disk, or for an unprivileged user that read-only folders stop).

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace store_files {

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// The names of the databases moved aside in dir (store.sqlite.<label>-<stamp>), without
/// the side files that went with them.
inline std::vector<std::string> MovedAside(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string n = e.path().filename().string();
    const bool side = n.size() > 4 && (n.ends_with("-wal") || n.ends_with("-shm") || n.ends_with("-journal"));
    if (n.rfind("store.sqlite.", 0) == 0 && !side) names.push_back(n);
  }
  return names;
}

/// The uid and gid a root test drops to so that file permissions apply to it (nobody).
constexpr uid_t kUnprivileged = 65534;

/// Runs body in a child process and returns what it reported: "" when every check passed,
/// else the failures. With unprivileged, a root child first becomes kUnprivileged.
inline std::string InChild(const std::function<std::string()>& body, bool unprivileged = false) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::string why;
    if (unprivileged && geteuid() == 0 && (setgid(kUnprivileged) != 0 || setuid(kUnprivileged) != 0))
      why = "cannot drop to an unprivileged user";
    else
      why = body();
    if (!why.empty() && write(fds[1], why.data(), why.size()) < 0) _exit(2);
    _exit(why.empty() ? 0 : 1);
  }
  close(fds[1]);
  std::string why;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) why.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (why.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) why = "the child ended abnormally";
  return why;
}

}  // namespace store_files
