// Where the program finds its files, in a build folder and installed, and how
// the learner's files get into the learner's folder and stay there.
#include "ProgramPaths.h"
#include "LearnerFolder.h"
#include "TempDir.h"

#include <QCoreApplication>
#include <QDir>

#include <chrono>

#include <gtest/gtest.h>

namespace brelvox::test {
namespace {

QString q(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

class ProgramPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedData_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(q(home / "data")));
        savedOrganisation_ = QCoreApplication::organizationName();
        savedApplication_ = QCoreApplication::applicationName();
        QCoreApplication::setOrganizationName(QStringLiteral("Morvane"));
        QCoreApplication::setApplicationName(QStringLiteral("Brelvox"));
    }
    void TearDown() override {
        if (savedData_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedData_);
        QCoreApplication::setOrganizationName(savedOrganisation_);
        QCoreApplication::setApplicationName(savedApplication_);
    }
    QString userData() const { return q(home / "data" / "Morvane" / "Brelvox"); }

    TempDir home;
    TempDir tree;

private:
    QByteArray savedData_;
    QString savedOrganisation_, savedApplication_;
};

TEST_F(ProgramPathsTest, EachLayoutHasItsFoldersAndTheModuleAgreesOnTheLearnersFolder) {
    // A build folder: everything beside the executable.
    const auto build = tree / "build";
    std::filesystem::create_directories(build);
    writeFile(build / "Option1.txt", "");
    writeFile(build / "Quenlit_dll.so", "");
    // An installation: PREFIX/bin, the module's folder, PREFIX/share/brelvox.
    const auto prefix = tree / "usr";
    const auto bin = prefix / "bin";
    const auto moduleDir = (bin / BRELVOX_RELATIVE_LIBDIR).lexically_normal();
    const auto dataDir = (bin / BRELVOX_RELATIVE_DATADIR).lexically_normal();
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(moduleDir);
    std::filesystem::create_directories(dataDir);
    writeFile(moduleDir / "Quenlit_dll.so", "");
    // Neither: whatever lies beside the executable, as the program always did.
    const auto bare = tree / "bare";
    std::filesystem::create_directories(bare);

    struct Case {
        std::filesystem::path executableDir;
        QString program, learner, module;
    };
    const Case cases[] = {
        {build, q(build), q(build), q(build / "Quenlit_dll.so")},
        {bin, q(dataDir), userData(), q(moduleDir / "Quenlit_dll.so")},
        {bare, q(bare), userData(), q(bare / "Quenlit_dll.so")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.executableDir.string());
        const auto paths = ProgramPaths::locate(q(c.executableDir));
        EXPECT_EQ(paths.programDir, c.program);
        EXPECT_EQ(paths.learnerDir, c.learner);
        EXPECT_EQ(paths.moduleFile, c.module);
        EXPECT_EQ(QFileInfo(paths.audioModuleFile).dir(), QFileInfo(paths.moduleFile).dir())
            << "the sound module lies beside the exam module";
        EXPECT_TRUE(QFileInfo(paths.learnerDir).isDir()) << "the learner's folder is made";
        // The module gets only the program folder and must land in the same place.
        EXPECT_EQ(learnerFolderFor(paths.programDir), paths.learnerDir);
        // Every file goes to its folder, in the window and in the core alike.
        for (const char* name : {"cdu.ini", "aufgabe.gms", "Option1.txt", "P1.wav"}) {
            const bool learners =
                name == std::string("cdu.ini") || name == std::string("aufgabe.gms");
            const QString expected =
                QDir(learners ? c.learner : c.program).filePath(QLatin1String(name));
            EXPECT_EQ(paths.file(QLatin1String(name)), expected) << name;
            EXPECT_EQ(QFile::decodeName(paths.folders().path(name).c_str()), expected) << name;
        }
    }
}

TEST_F(ProgramPathsTest, TheShippedLearnersFilesSeedTheFolderOnceAndAreNeverCopiedOverIt) {
    ProgramPaths paths;
    paths.programDir = q(tree.path());
    paths.learnerDir = userData();
    QDir().mkpath(paths.learnerDir);
    writeFile(tree / "cdu.ini", "[ownMSI]\r\nMSI=211271430\r\n");

    EXPECT_TRUE(paths.provideLearnerFiles().isEmpty());
    const auto copy = home / "data" / "Morvane" / "Brelvox" / "cdu.ini";
    EXPECT_EQ(readFile(copy), "[ownMSI]\r\nMSI=211271430\r\n");
    EXPECT_FALSE(QFileInfo::exists(paths.file(QStringLiteral("aufgabe.gms"))))
        << "a file that is not shipped is not made up";

    // The learner changes it; an update ships another one.
    writeFile(copy, "[ownMSI]\r\nMSI=999999999\r\n");
    writeFile(tree / "cdu.ini", "[ownMSI]\r\nMSI=211271430\r\n[Neu]\r\nA=1\r\n");
    EXPECT_TRUE(paths.provideLearnerFiles().isEmpty());
    EXPECT_EQ(readFile(copy), "[ownMSI]\r\nMSI=999999999\r\n");

    // A folder that cannot be made is named, not passed over.
    writeFile(home / "a-file", "");
    paths.learnerDir = q(home / "a-file" / "Brelvox");
    EXPECT_EQ(paths.provideLearnerFiles(), QStringList{QStringLiteral("cdu.ini")});
}

TEST_F(ProgramPathsTest, TheStateMovesOutOfAProtectedFolderOnceWithAWordAndNeverBackToTheOlder) {
    const auto build = tree / "build";
    std::filesystem::create_directories(build);
    writeFile(build / "Quenlit_dll.so", "");
    writeFile(build / "cdu.ini", "[MSIMEM]\r\nMSI1=211271430\r\n");
    const auto past = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(build / "cdu.ini", past);
    const auto moved = home / "data" / "Morvane" / "Brelvox" / "cdu.ini";
    const auto choose = [&](bool writable) {
        return chooseLearnerFolder(q(build), writable, userData());
    };

    // A writable folder keeps the state, as it always did.
    EXPECT_EQ(choose(true).folder, q(build));
    EXPECT_TRUE(choose(true).movedFrom.isEmpty());

    // Write-protected: the state moves to the data folder, copied across and said.
    const auto protectedChoice = choose(false);
    EXPECT_EQ(protectedChoice.folder, userData());
    EXPECT_EQ(protectedChoice.movedFrom, q(build));
    ProgramPaths paths = ProgramPaths::oneFolder(q(build));
    paths.learnerDir = protectedChoice.folder;
    paths.movedFrom = protectedChoice.movedFrom;
    QDir().mkpath(paths.learnerDir);
    EXPECT_TRUE(paths.provideLearnerFiles().isEmpty());
    EXPECT_EQ(readFile(moved), "[MSIMEM]\r\nMSI1=211271430\r\n");
    const QString notice = paths.moveNotice();
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(q(moved)))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(q(build / "cdu.ini"))))
        << notice.toStdString();
    EXPECT_TRUE(choose(false).movedFrom.isEmpty()) << "moved once, not at every start";

    // A memory stored there stays in view once the folder is writable again.
    writeFile(moved, "[MSIMEM]\r\nMSI1=211271430\r\nMSI2=244123456\r\n");
    EXPECT_EQ(choose(true).folder, userData());
    EXPECT_EQ(choose(true).movedFrom, QString());

    // The newer of the two wins, in either direction; a newer state in a
    // protected folder replaces the older copy, again with a word.
    writeFile(build / "cdu.ini", "[MSIMEM]\r\nMSI1=111111111\r\n");
    std::filesystem::last_write_time(moved, past);
    EXPECT_EQ(choose(true).folder, q(build));
    const auto again = choose(false);
    EXPECT_EQ(again.movedFrom, q(build));
    paths.movedFrom = again.movedFrom;
    EXPECT_TRUE(paths.provideLearnerFiles().isEmpty());
    EXPECT_EQ(readFile(moved), "[MSIMEM]\r\nMSI1=111111111\r\n");
}

} // namespace
} // namespace brelvox::test
