/*
 * Decides where program data, the two modules and the learner's files live. locate chooses the
 * installed layout only when the executable's folder is not a complete program folder and the
 * installed data folder exists; otherwise it uses the executable's folder for everything. It then
 * asks learnerFolderChoiceFor for the learner folder and the folder the state was moved from. file
 * routes each name to one of the two folders, provideLearnerFiles seeds the learner folder from
 * the shipped copies, and moveNotice explains a move.
 */
#include "ProgramPaths.h"

#include "LearnerFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// The build defines BRELVOX_RELATIVE_DATADIR and BRELVOX_RELATIVE_LIBDIR: the
// install folders relative to the executable's, as it installs them
// ("../share/brelvox", "../lib/x86_64-linux-gnu/brelvox").

namespace brelvox {
namespace {

QString clean(const QString& path) {
    // Absolute and cleaned, so two spellings of the same folder compare equal.
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

ProgramPaths ProgramPaths::locate(const QString& executableDir) {
    const QDir exe(executableDir);
    ProgramPaths p;
    // Resolved against the executable's folder, not the working directory.
    const QString installedData = clean(exe.filePath(QStringLiteral(BRELVOX_RELATIVE_DATADIR)));
    if (!isCompleteProgramFolder(executableDir) && QFileInfo(installedData).isDir()) {
        p.programDir = installedData;
        const QDir libDir(clean(exe.filePath(QStringLiteral(BRELVOX_RELATIVE_LIBDIR))));
        p.moduleFile = libDir.filePath(questionModuleFileName());
        p.audioModuleFile = libDir.filePath(audioModuleFileName());
    } else {
        // A build folder, a copied program folder, or nothing recognisable:
        // everything is looked for beside the executable, as it always was.
        p.programDir = clean(executableDir);
        p.moduleFile = QDir(p.programDir).filePath(questionModuleFileName());
        p.audioModuleFile = QDir(p.programDir).filePath(audioModuleFileName());
    }
    // Chosen only after programDir is settled, since the choice depends on it.
    const auto choice = learnerFolderChoiceFor(p.programDir);
    p.learnerDir = choice.folder;
    p.movedFrom = choice.movedFrom;
    return p;
}

ProgramPaths ProgramPaths::oneFolder(const QString& dir) {
    ProgramPaths p;
    // Both folders are the same and movedFrom stays empty, so provideLearnerFiles copies nothing
    // and moveNotice is empty.
    p.programDir = p.learnerDir = clean(dir);
    p.moduleFile = QDir(p.programDir).filePath(questionModuleFileName());
    p.audioModuleFile = QDir(p.programDir).filePath(audioModuleFileName());
    return p;
}

ProgramFolders ProgramPaths::folders() const {
    return {QFile::encodeName(programDir).toStdString(),
            QFile::encodeName(learnerDir).toStdString()};
}

QString ProgramPaths::file(const QString& name) const {
    const bool learners = ProgramFolders::isLearnerFile(name.toStdString());
    return QDir(learners ? learnerDir : programDir).filePath(name);
}

QStringList ProgramPaths::provideLearnerFiles() const {
    QStringList failed;
    // A learner folder that is the program folder already holds the shipped files.
    if (clean(learnerDir) == clean(programDir)) return failed;
    for (const auto name : ProgramFolders::kLearnerFiles) {
        const QString fileName = QString::fromLatin1(name.data(), qsizetype(name.size()));
        const QString target = QDir(learnerDir).filePath(fileName);
        QFile shipped(QDir(programDir).filePath(fileName));
        // Only after a move does a shipped file overwrite the learner's copy, and only when that
        // copy is a regular file (not a link) that is older.
        const bool replaceOlder =
            !movedFrom.isEmpty() && QFileInfo(target).isFile() && !QFileInfo(target).isSymLink() &&
            QFileInfo(shipped).lastModified() > QFileInfo(target).lastModified();
        // A link counts even when it dangles, so nothing is written through it.
        if ((QFileInfo::exists(target) || QFileInfo(target).isSymLink()) && !replaceOlder) continue;
        if (!shipped.exists()) continue; // not shipped (yet): the program starts without it
        // Written whole or not at all: a half-copied state file would count
        // as the learner's own and never be replaced.
        QSaveFile copy(target);
        // A failure is recorded by file name and the loop goes on with the next file.
        if (!shipped.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly) ||
            copy.write(shipped.readAll()) < 0 || !copy.commit())
            failed << fileName;
    }
    return failed;
}

QString ProgramPaths::moveNotice() const {
    if (movedFrom.isEmpty()) return {};
    const auto state = [](const QString& dir) {
        return QDir::toNativeSeparators(QDir(dir).filePath(QStringLiteral("cdu.ini")));
    };
    return QStringLiteral("Der Programmordner ist schreibgeschützt. Brelvox speichert Ihre "
                          "Einstellungen und Speicher deshalb ab jetzt in\n\"%1\"\n"
                          "und hat dafür den Stand aus\n\"%2\"\nübernommen. Auch wenn der "
                          "Programmordner wieder beschreibbar ist, nimmt Brelvox von beiden "
                          "Dateien die neuere.")
        .arg(state(learnerDir), state(movedFrom));
}

} // namespace brelvox
