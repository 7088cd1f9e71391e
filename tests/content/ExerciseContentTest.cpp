// The shipped exercise file: tasks numbered without gaps, four lines each
// that fit the list, and a series length the configuration dialog accepts
// and the state file agrees with.
#include "IniFile.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <regex>

namespace brelvox::test {
namespace {

TEST(ExerciseContent, TasksAreNumberedFromOneAndFitTheList) {
    const auto path = shippedDataDir() / "aufgabe.gms";
    IniFile file(path.string());
    ASSERT_TRUE(file.exists());
    const std::regex header(R"(\[([^\]]*)\])");
    int tasks = 0;
    bool maxFrage = false;
    for (const auto& line : file.lines()) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(line.empty() || line.back() != ' ') << "trailing blank";
        if (line.empty() || line[0] != '[') {
            const auto eq = line.find('=');
            if (eq != std::string::npos) {
                EXPECT_LE(line.size() - eq - 1, 70u);
            }
            continue;
        }
        // Every line that begins with "[" counts as a section for the
        // dialog's upper bound, so only the tasks and [MaxFrage] may.
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, header));
        if (m[1] == "MaxFrage") {
            maxFrage = true;
            continue;
        }
        EXPECT_FALSE(maxFrage) << "tasks after [MaxFrage]";
        EXPECT_EQ(m[1], std::to_string(++tasks));
        for (const char* key : {"1", "2", "3", "4"})
            EXPECT_FALSE(file.read(m[1].str(), key, "").empty()) << "task line " << key;
        // Every task can be checked: it says what kind of outcome it asks for.
        EXPECT_TRUE(std::regex_match(file.read(m[1].str(), "expect", ""),
                                     std::regex("call|ackn|relay|reply|memory|clock|test")));
    }
    EXPECT_GE(tasks, 25);

    const std::string f = file.read("MaxFrage", "F", "");
    ASSERT_TRUE(std::regex_match(f, std::regex("[0-9]+"))) << f;
    EXPECT_GE(std::stoi(f), 2);
    EXPECT_LE(std::stoi(f), tasks); // the dialog's bound: section lines minus one
    EXPECT_EQ(IniFile((shippedDataDir() / "cdu.ini").string()).read("MaxFrage", "F", ""), f);
}

} // namespace
} // namespace brelvox::test
