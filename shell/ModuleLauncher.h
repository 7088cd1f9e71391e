#pragma once
// Loads the exam question module, calls it, and unloads it again.
#include <QString>

class QWidget;

namespace brelvox {

enum class ModuleResult { Returned, Missing, NotLoadable };

// Loads the module from moduleFile (an absolute path) and hands it the
// program folder. Blocks until the module's window closes.
ModuleResult launchQuestionModule(const QString& moduleFile, const QString& programDir,
                                  QWidget* window);

} // namespace brelvox
