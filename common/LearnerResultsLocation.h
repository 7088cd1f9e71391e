#pragma once
// Where the learner's results file lives: in the user's data folder of the
// program (organisation "Morvane", application "Brelvox"), not in the
// program directory, so that every learner on a machine has their own and
// a new build or installation keeps it. The question module runs inside the
// program and so finds the same file.
//
// Header only, for the Qt targets; the reader and writer themselves are in
// LearnerResults.h and need no Qt.
#include "LearnerResults.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>

namespace brelvox {

inline QString learnerResultsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QString::fromLatin1(kLearnerResultsFileName.data(),
                                      static_cast<qsizetype>(kLearnerResultsFileName.size())));
}

} // namespace brelvox
