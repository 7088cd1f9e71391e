#pragma once
// Where the controller reads and writes its files. The program files as
// shipped (screens, sounds, pictures) may lie in a read-only install; the
// files the learner changes (the state file with every memory and setting,
// the exercise file with its stored task count) must lie where the learner
// may write. A build folder or a copied program folder is both at once.
//
// This table is the one place that says which file is the learner's; the
// program window copies exactly these into a fresh learner's folder.
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace brelvox {

struct ProgramFolders {
    std::string program; // the program files as shipped
    std::string learner; // the learner's own files

    // Everything in one folder (a build folder, the simulator's copy).
    static ProgramFolders oneFolder(std::string dir) { return {dir, std::move(dir)}; }

    // The files the program writes for the learner, found in the learner's
    // folder; the shipped versions only seed it.
    static constexpr std::array<std::string_view, 2> kLearnerFiles{"cdu.ini", "aufgabe.gms"};

    static bool isLearnerFile(std::string_view name) {
        for (const auto f : kLearnerFiles)
            if (f == name) return true;
        return false;
    }

    // The full path of a named file, in whichever folder it belongs to.
    std::string path(std::string_view name) const {
        std::string p = isLearnerFile(name) ? learner : program;
        p += '/';
        p += name;
        return p;
    }
};

} // namespace brelvox
