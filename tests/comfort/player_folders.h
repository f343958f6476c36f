// A home and config folder of the test's own, in place of the player's, and
// the environment put back afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zalt::testing {

// The environment and the working directory belong to the whole process. A derived fixture with
// its own SetUp or TearDown has to call these too.
class PlayerFolders : public ::testing::Test {
  protected:
    void SetUp() override {
        start = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zalt-player-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) {
            const char* value = std::getenv(name);
            // Copied before setenv replaces the value. An unset variable is kept as nullopt, apart
            // from an empty one, so that TearDown can unset it again.
            saved.emplace_back(name,
                               value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
        setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
        setenv("HOME", (dir / "home").c_str(), 1);
        // Only the home side is created; the folder XDG_CONFIG_HOME names does not exist yet.
        std::filesystem::create_directories(dir / "home" / ".config");
    }
    void TearDown() override {
        // Leaves the temporary folder before it is deleted, should the test have moved into it.
        std::filesystem::current_path(start);
        for (const auto& [name, value] : saved) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
        std::error_code ignored;
        // A test may have taken rights from a folder. They are given back before the iterator
        // descends into it, as remove_all needs them too.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ignored)) {
            if (entry.is_directory(ignored))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             ignored);
        }
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path start;
    std::filesystem::path dir;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

}  // namespace zalt::testing
