#pragma once
// Writes ZIP archives with libzip: the packed catalogue at build time, and
// archives of every shape for the tests of the provisioning.
#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quenlit {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ArchiveEntry {
    std::string name;
    std::string bytes;
    std::uint16_t encryption = 0x0103; // ZIP_EM_AES_256; 0 for none, 1 for the traditional method
    bool compress = true;
    std::optional<std::uint32_t> unixMode; // st_mode for the external attributes
};

// Writes the archive beside its final name and renames it into place, so a
// failed build never leaves half an archive. Throws ArchiveError; the
// message never holds the password.
void writeArchive(const std::filesystem::path& archive, const std::vector<ArchiveEntry>& entries,
                  const QString& password);

} // namespace quenlit
