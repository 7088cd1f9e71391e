#include "ModuleLauncher.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QWidget>

namespace brelvox {

QString questionModuleFileName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Quenlit_dll.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("Quenlit_dll.dylib");
#else
    return QStringLiteral("Quenlit_dll.so");
#endif
}

ModuleResult launchQuestionModule(const QString& appDir, QWidget* window) {
    // Only the file in our own program directory, by its absolute path: never
    // whatever a library search path would find under that name.
    const QString path = QDir(appDir).absoluteFilePath(questionModuleFileName());
    if (!QFileInfo(path).isFile()) return ModuleResult::Missing;

    QLibrary module(path);
    if (!module.load()) return ModuleResult::NotLoadable;
    using ShowQuenlit = void (*)(void*, const char*);
    const auto show = reinterpret_cast<ShowQuenlit>(module.resolve("ShowQuenlit"));
    if (!show) {
        module.unload();
        return ModuleResult::NotLoadable;
    }
    const QByteArray dir = QDir::toNativeSeparators(QDir(appDir).absolutePath()).toUtf8();
    show(window, dir.constData());
    module.unload();
    return ModuleResult::Returned;
}

} // namespace brelvox
