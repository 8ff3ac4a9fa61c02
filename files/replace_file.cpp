// Temporary-then-rename file replacement, so that a failed write never leaves half a file.
#include "files/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

namespace korvesta::files {

namespace {

// Creates a new, empty file of a unique name beside `path` (mode as for any new file, umask
// applied); returns its name, or "" with errno set.
std::string CreateTemporary(const std::string& path) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string name =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random());
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::close(fd);
      return name;
    }
    if (errno != EEXIST) break;
  }
  return {};
}

}  // namespace

std::optional<WriteFailure> ReplaceFiles(const std::vector<std::string>& paths,
                                         const FileWriter& write) {
  std::vector<std::string> temporaries;
  auto fail = [&](const std::string& path, int error) {
    for (const std::string& temporary : temporaries) std::remove(temporary.c_str());
    return WriteFailure{path, error};
  };
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const std::string temporary = CreateTemporary(paths[i]);
    if (temporary.empty()) return fail(paths[i], errno);
    temporaries.push_back(temporary);
    if (!write(i, temporary)) return fail(paths[i], 0);
  }
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (std::rename(temporaries[i].c_str(), paths[i].c_str()) != 0) {
      return fail(paths[i], errno);
    }
  }
  return std::nullopt;
}

std::optional<WriteFailure> ReplaceFile(const std::string& path, const std::string& content) {
  return ReplaceFiles({path}, [&](std::size_t, const std::string& temporary) {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    return static_cast<bool>(file);
  });
}

std::string Describe(const WriteFailure& failure) {
  std::string message = "cannot write " + failure.path;
  if (failure.systemError != 0) message.append(": ").append(std::strerror(failure.systemError));
  return message;
}

std::string NumberedPath(const std::string& path, int number) {
  const std::filesystem::path p(path);
  std::filesystem::path numbered = p.parent_path();
  numbered /= p.stem().string() + "-" + std::to_string(number) + p.extension().string();
  return numbered.string();
}

}  // namespace korvesta::files
