/*
 * Dir makes a fresh temporary folder for each benchmark object, copies the two shipped data files
 * into it from BRELVOX_DATA_DIR and deletes the whole folder tree when destroyed, so a run changes
 * only its own copy. growStateFile then fills an IniFile opened on that copy with many indexed
 * keys, and NullServices gives a controller a services object whose sound, wave and error calls do
 * nothing.
 */
#pragma once
// What the benchmarks share: a private copy of the shipped files, grown the
// way months of use grow the state file, and a front end that does nothing.
#include "IniFile.h"
#include "Services.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace brelvox::bench {

namespace fs = std::filesystem;

struct Dir {
    fs::path path;
    Dir() {
        std::string p = (fs::temp_directory_path() / "brelvox-bench-XXXXXX").string();
        // mkdtemp replaces the trailing six X characters in place, which is why the template is a
        // mutable std::string passed through data(); without a folder no benchmark can run, so
        // failure aborts.
        if (!::mkdtemp(p.data())) std::abort();
        path = p;
        // This overload of copy_file throws if a shipped file is missing or cannot be copied.
        for (const char* f : {"cdu.ini", "Option1.txt"})
            fs::copy_file(fs::path(BRELVOX_DATA_DIR) / f, path / f);
    }
    // remove_all also deletes whatever the benchmark wrote beside the copies, such as the state
    // file's replacements.
    ~Dir() { fs::remove_all(path); }
};

// Fills the state file the way months of use do.
inline void growStateFile(brelvox::IniFile& ini) {
    // Each name gets an index suffix, e.g. "MO0" to "SU9" in the call sections and "MO0" to "SU4"
    // in CallWas.
    static const char* kFields[] = {"MO",   "MU",   "Typ", "Tel", "MSI", "CH", "Pos",
                                    "Resp", "Prio", "SiD", "ToD", "TC",  "SU"};
    // Key counts written: CallV and CallTmP 2 × 10 × 13 = 260, CallWas 5 × 13 = 65, MSIMEM and
    // TMEM 75 each, Distress0..9 40, Safety1..10 30, PROT 10.
    for (const char* section : {"CallV", "CallTmP"})
        for (int n = 0; n < 10; ++n)
            for (const char* f : kFields)
                ini.write(section, std::string(f) + std::to_string(n),
                          "radio station MMSI #\xA7   211222330; CH 72; routine");
    for (int n = 0; n < 5; ++n)
        for (const char* f : kFields)
            ini.write("CallWas", std::string(f) + std::to_string(n),
                      "    working channel\xA7       CH 06 all ships urgency");
    for (int n = 1; n <= 25; ++n) {
        ini.write("MSIMEM", "MEM" + std::to_string(n), "M" + std::to_string(n) + " Ship");
        ini.write("MSIMEM", "MSI" + std::to_string(n), "211222330");
        ini.write("MSIMEM", "NMSI" + std::to_string(n), "ALBATROS");
        ini.write("TMEM", "MEMT" + std::to_string(n), "T" + std::to_string(n) + " Home");
        ini.write("TMEM", "MSIT" + std::to_string(n), "00494211234567");
        ini.write("TMEM", "NMSIT" + std::to_string(n), "HOME");
    }
    for (int d = 0; d <= 9; ++d)
        for (const char* k : {"TYP", "PosN", "PosE", "Time"})
            ini.write("Distress" + std::to_string(d), k, "fire, explosion 53:33N");
    for (int s = 1; s <= 10; ++s)
        for (const char* k : {"typ", "CH", "prio"})
            ini.write("Safety" + std::to_string(s), k, "all ships");
    for (int p = 1; p <= 10; ++p)
        ini.write("PROT", std::to_string(p), "    DSC call menu\xA7   new call: ENT");
}

class NullServices final : public brelvox::Services {
public:
    void playWave(const std::string&) override {}
    void sound(int, int) override {}
    void noSound() override {}
    void reportError(const std::string&) override {}
};

} // namespace brelvox::bench
