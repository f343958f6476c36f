// A fresh, empty current directory for one test, removed afterwards: the game
// finds its files relative to the current directory.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace zalt::testing {

class InTempDir : public ::testing::Test {
  protected:
    void SetUp() override {
        startDir = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zalt-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(startDir);
        std::error_code ignored;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(dir, ignored);
    }

    static void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> readBytes(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Makes the test's folder read-only and runs the check there as a player
    // would: root writes into a read-only folder anyway, so as root the check
    // runs in a child process that has given root up. True when it held.
    bool inReadOnlyFolder(const std::function<bool()>& check) const {
        namespace fs = std::filesystem;
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec);
        bool held = false;
        if (::geteuid() != 0) {
            held = check();
        } else {
            const pid_t child = ::fork();
            if (child == 0) {
                constexpr gid_t NOBODY = 65534;
                if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(2);
                ::_exit(check() ? 0 : 1);
            }
            int status = 0;
            held = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                   WEXITSTATUS(status) == 0;
        }
        fs::permissions(dir, fs::perms::owner_all);
        return held;
    }

    // The names in the test's folder, sorted.
    std::vector<std::string> namesHere() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path startDir;
    std::filesystem::path dir;
};

}  // namespace zalt::testing
