#pragma once
// Where the program finds its files and where it keeps the learner's. Decided
// once at start from where the executable lies, and handed to everything that
// opens a file: the controller core, the windows, the exam module.
//
//   build folder (scripts/run)   the executable, the module and the program
//                                files side by side; the learner's files too
//                                when the folder is writable
//   installed (cmake --install)  PREFIX/bin/brelvox, the module in the
//                                program's own library folder (such as
//                                PREFIX/lib/brelvox), the program files in
//                                PREFIX/share/brelvox, the learner's files in
//                                the user's data folder
#include "ProgramFolders.h"

#include <QString>
#include <QStringList>

namespace brelvox {

struct ProgramPaths {
    QString programDir;      // the program files as shipped; read, never written
    QString learnerDir;      // the learner's own files
    QString moduleFile;      // the exam module, by absolute path
    QString audioModuleFile; // the sound module, by absolute path
    // The program folder the learner's state moves out of at this start (it
    // is write-protected and its state is the newer); empty when none.
    QString movedFrom;

    // The layout around an executable in executableDir.
    static ProgramPaths locate(const QString& executableDir);
    // Program files, module and learner's files all in one folder.
    static ProgramPaths oneFolder(const QString& dir);

    // The full path of a named file, in the folder it belongs to.
    QString file(const QString& name) const;
    // The same decision, for the controller core.
    ProgramFolders folders() const;

    // Copies each shipped learner's file that the learner's folder lacks
    // (a first start); a file already there is never touched, so an update
    // cannot overwrite the learner's memories. When the state moves
    // (movedFrom), the moved files replace older ones in the learner's
    // folder. Returns the names that could not be copied.
    QStringList provideLearnerFiles() const;
    // The words for the learner when the state has moved; empty otherwise.
    QString moveNotice() const;
};

} // namespace brelvox
