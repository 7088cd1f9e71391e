#pragma once
// What the program and the exam module agree on about folders, so that both
// put the learner's files in the same place without passing more than the
// program folder between them.
//
// A program folder that holds the exam module beside the program files is a
// complete program of its own: a build folder, or a program folder copied
// somewhere. When it is writable the learner's files stay in it, as they
// always have. An installed program keeps its shipped files apart from the
// module (and read-only, shared by every user, replaced by every update), so
// the learner's files live in the user's data folder instead.
//
// Header only, Qt Core: the exam module links nothing of the program. Not for
// the controller core, which gets its folders handed in.
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace brelvox {

// The exam module's file name on this platform.
inline QString questionModuleFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Quenlit_dll.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Quenlit_dll.dylib");
#else
    return QStringLiteral("Quenlit_dll.so");
#endif
}

// The sound module's file name on this platform (a loadable module has the
// same suffix on macOS as on Linux).
inline QString audioModuleFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("brelvox_audio.dll");
#else
    return QStringLiteral("brelvox_audio.so");
#endif
}

// A build folder or a copied program folder: the module lies beside the
// program files.
inline bool isCompleteProgramFolder(const QString& programDir) {
    return !programDir.isEmpty() &&
           QFileInfo(QDir(programDir).filePath(questionModuleFileName())).isFile();
}

// Where the learner's files belong, and whether they have just moved there.
struct LearnerFolderChoice {
    QString folder;
    // The learner's state moves from the program folder to the user's data
    // folder (the program folder is write-protected, and its state file is
    // newer than any in the data folder): this start copies it across and
    // says so, naming both files.
    QString movedFrom;
};

// The rule, with whether the program folder is writable given: a complete
// program folder keeps the learner's files while it is writable, unless a
// state file in the data folder is newer (the learner's state moved there
// once, while the folder was write-protected). A write-protected one sends
// them to the data folder. The state file is chosen once and kept: never
// the older of two, never without a word when it moves.
inline LearnerFolderChoice chooseLearnerFolder(const QString& programDir, bool programWritable,
                                               const QString& dataDir) {
    const QString program = QDir(programDir).absolutePath();
    if (!isCompleteProgramFolder(programDir) || dataDir.isEmpty()) {
        if (dataDir.isEmpty()) return {program, {}}; // the system names none
        return {dataDir, {}};
    }
    const QFileInfo inProgram(QDir(program).filePath(QStringLiteral("cdu.ini")));
    const QFileInfo inData(QDir(dataDir).filePath(QStringLiteral("cdu.ini")));
    const bool dataNewer = inData.exists() && (!inProgram.exists() ||
                                               inData.lastModified() >= inProgram.lastModified());
    if (programWritable && !dataNewer) return {program, {}};
    if (dataNewer) return {dataDir, {}};
    return {dataDir, inProgram.exists() ? program : QString()};
}

inline QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Where the learner's files belong for a given program folder: the
// program folder itself, or the user's data folder of this application
// (organisation and application name of the running program), created if
// missing. Should it not be creatable, the writes into it fail and are
// reported naming the file, like writes into a write-protected folder.
inline LearnerFolderChoice learnerFolderChoiceFor(const QString& programDir) {
    auto choice =
        chooseLearnerFolder(programDir, QFileInfo(programDir).isWritable(), userDataFolder());
    if (choice.folder != QDir(programDir).absolutePath()) QDir().mkpath(choice.folder);
    return choice;
}

inline QString learnerFolderFor(const QString& programDir) {
    return learnerFolderChoiceFor(programDir).folder;
}

} // namespace brelvox
