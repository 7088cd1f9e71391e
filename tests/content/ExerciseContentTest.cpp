// The shipped exercise file: tasks numbered without gaps, four lines each
// that fit the list, and a series length the configuration dialog accepts
// and the state file agrees with. And what the tasks teach about received
// distress alerts.
#include "ControllerFixture.h"
#include "Cp1252.h"
#include "ExerciseCheck.h"
#include "IniFile.h"
#include "SolutionScenarios.h"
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
                                     std::regex("call|ackn|relay|reply|memory|clock|test|watch")));
    }
    EXPECT_GE(tasks, 25);

    const std::string f = file.read("MaxFrage", "F", "");
    ASSERT_TRUE(std::regex_match(f, std::regex("[0-9]+"))) << f;
    EXPECT_GE(std::stoi(f), 2);
    EXPECT_LE(std::stoi(f), tasks); // the dialog's bound: section lines minus one
    EXPECT_EQ(IniFile((shippedDataDir() / "cdu.ini").string()).read("MaxFrage", "F", ""), f);
}

// A ship that receives a DSC distress alert acknowledges it by DSC, or
// relays it by DSC, only on the instruction of the MRCC or the coast
// station; on its own it keeps watch and answers by voice. A task that
// starts from a received alert and asks for a DSC acknowledgement or relay
// therefore says who gave the instruction.
class ReceivedAlertTasks : public ControllerFixture {};

TEST_F(ReceivedAlertTasks, ADscAnswerToAReceivedAlertNamesTheInstruction) {
    const IniFile file((shippedDataDir() / "aufgabe.gms").string());
    const std::regex who("MRCC|RCC|K\u00fcstenfunkstelle");
    const std::regex instructed(
        "Anweisung|angewiesen|weist|auffordert|fordert|Aufforderung|bittet");
    int answered = 0;
    for (int task = 1; file.find(std::to_string(task), "1"); ++task) {
        const std::string section = std::to_string(task);
        SCOPED_TRACE("task " + section);
        const std::string situation = file.read(section, "situation", "");
        if (situation.empty()) continue;
        c->run([&] { SetUpSituation(*c, situation); });
        const bool fromAlert = state().ReceivedCallMenu || state().ReceivedAlertsMenu;
        press("RST");
        if (!fromAlert) continue;
        const Expectation x = readExpectation(file, section);
        ASSERT_TRUE(x.checkable()) << x.problem;
        bool relayCall = false;
        for (const auto& [key, value] : x.fields)
            relayCall = relayCall || (key == "call" && value.starts_with("distress relay"));
        const bool dscAnswer = !x.watch && (x.kind == EventKind::AlertAckn ||
                                            x.kind == EventKind::AlertRelay || relayCall);
        if (!dscAnswer) continue;
        ++answered;
        std::string text;
        for (const char* key : {"1", "2", "3", "4"})
            text += cp1252ToUtf8(file.read(section, key, "")) + " ";
        EXPECT_TRUE(std::regex_search(text, who) && std::regex_search(text, instructed))
            << "no instruction of the MRCC or the coast station in: " << text;
    }
    EXPECT_GE(answered, 1) << "no task answers a received alert by DSC; the check saw nothing";
}

} // namespace
} // namespace brelvox::test
