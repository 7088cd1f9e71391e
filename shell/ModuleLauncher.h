#pragma once
// Loads the exam question module from the program directory, calls it, and
// unloads it again.
#include <QString>

class QWidget;

namespace brelvox {

enum class ModuleResult { Returned, Missing, NotLoadable };

// The module's file name on this platform ("Quenlit_dll.so", "Quenlit_dll.dll").
QString questionModuleFileName();

// Blocks until the module's window closes.
ModuleResult launchQuestionModule(const QString& appDir, QWidget* window);

} // namespace brelvox
