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

// Where the learner's files belong for a given program folder: the
// program folder itself, or the user's data folder of this application
// (organisation and application name of the running program), created if
// missing. Should it not be creatable, the writes into it fail and are
// reported naming the file, like writes into a write-protected folder.
inline QString learnerFolderFor(const QString& programDir) {
    if (isCompleteProgramFolder(programDir) && QFileInfo(programDir).isWritable())
        return QDir(programDir).absolutePath();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty()) return QDir(programDir).absolutePath(); // the system names none
    QDir().mkpath(dir);
    return dir;
}

} // namespace brelvox
