// The zalt-script tool as a player replaying a session runs it: exit codes,
// the printed state lines and the shot files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fixtures/temp_dir.h"
#include "state/state_block.h"
#include "state/world_data.h"

namespace {

namespace fs = std::filesystem;

class ZaltScriptTool : public ::testing::Test {
  protected:
    void SetUp() override {
        tool = fs::path(ZALT_GAME_DIR) / "zalt-script";
        if (!fs::exists(tool)) GTEST_SKIP() << "zalt-script is not built";
        dir = folder.path();
        ASSERT_FALSE(dir.empty());
        zalt::StateBytes bytes;
        zalt::toBytes(zalt::initialStateBlock(), bytes);
        std::ofstream(dir / "zalt.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    static std::string readText(const fs::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs the tool on the script in the game directory; its output lands in `output`.
    int run(const std::string& script) {
        std::ofstream(dir / "session.txt") << script;
        const std::string command =
            "cd '" + dir.string() + "' && '" + tool.string() + "' session.txt > out.txt 2> err.txt";
        const int status = std::system(command.c_str());
        output = readText(dir / "out.txt");
        errors = readText(dir / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path tool;
    zalt::testing::TempFolder folder;
    fs::path dir;
    std::string output;
    std::string errors;
};

TEST_F(ZaltScriptTool, PlaysTheScriptAndPrintsTheFinalState) {
    ASSERT_EQ(run("idle\nstate\nshot dialog.png\n"), 0) << errors;
    // The state command's line, then the final one at the same frame.
    const std::size_t firstEnd = output.find('\n');
    ASSERT_NE(firstEnd, std::string::npos) << output;
    EXPECT_EQ(output.substr(0, 6), "frame=");
    EXPECT_EQ(output.substr(firstEnd + 1), output.substr(0, firstEnd + 1));

    std::ifstream png(dir / "dialog.png", std::ios::binary);
    unsigned char header[24]{};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(png) << "no PNG written";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
    // IHDR: 320 x 200, 8 bits, colour type 2 (true colour).
    EXPECT_EQ(header[18] << 8 | header[19], 320);
    EXPECT_EQ(header[22] << 8 | header[23], 200);
}

TEST_F(ZaltScriptTool, MalformedScriptExits2NamingTheLine) {
    EXPECT_EQ(run("idle\n\nclick here\n"), 2);
    EXPECT_NE(errors.find("line 3"), std::string::npos) << errors;
    EXPECT_EQ(output, "");
}

}  // namespace
