#include "AudioOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>
#include <vector>

namespace brelvox::audio {
namespace {

QString& moduleFile() {
    static QString file;
    return file;
}

using Create = AudioOutput* (*)();

// Loaded once for each file and kept for the life of the program: outputs
// made by it may live until the end.
Create creator() {
    static QString triedFile;
    static bool tried = false;
    static Create create = nullptr;
    const QString& file = moduleFile();
    if (tried && file == triedFile) return create;
    tried = true;
    triedFile = file;
    create = nullptr;
    // Only our own file, by its absolute path: never whatever a library
    // search path would find under that name.
    if (file.isEmpty() || !QDir::isAbsolutePath(file) || !QFileInfo(file).isFile()) return nullptr;
    // Never unloaded, and kept where the program can still reach it.
    static std::vector<std::unique_ptr<QLibrary>> loaded;
    auto module = std::make_unique<QLibrary>(file);
    if (!module->load()) return nullptr;
    create = reinterpret_cast<Create>(module->resolve("brelvox_audio_create"));
    loaded.push_back(std::move(module));
    return create;
}

} // namespace

void setModuleFile(const QString& file) {
    moduleFile() = file;
}

std::unique_ptr<AudioOutput> open() {
    const Create create = creator();
    return std::unique_ptr<AudioOutput>(create ? create() : nullptr);
}

} // namespace brelvox::audio
