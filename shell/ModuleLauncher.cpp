#include "ModuleLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

namespace brelvox {

ModuleResult launchQuestionModule(const QString& moduleFile, const QString& programDir,
                                  QWidget* window) {
    // Only our own file, by its absolute path: never whatever a library
    // search path would find under that name.
    const QString path = QDir(moduleFile).absolutePath();
    if (!QFileInfo(path).isFile()) return ModuleResult::Missing;

    QLibrary module(path);
    if (!module.load()) return ModuleResult::NotLoadable;
    using ShowQuenlit = void (*)(void*, const char*);
    const auto show = reinterpret_cast<ShowQuenlit>(module.resolve("ShowQuenlit"));
    if (!show) {
        module.unload();
        return ModuleResult::NotLoadable;
    }
    const QByteArray dir = QDir::toNativeSeparators(QDir(programDir).absolutePath()).toUtf8();
    show(window, dir.constData());
    module.unload();
    return ModuleResult::Returned;
}

} // namespace brelvox
