#pragma once
// Provision of the question catalogue: the packed archive in the program
// directory is opened with its password, and only the table and its memo
// file are taken out, into a private directory of this module that goes away
// with the exam window. The archive comes from outside the program, so it is
// treated as hostile: odd entry names, links and oversized entries refuse the
// whole archive, and every entry is read to its end so that a wrong password
// or damaged data cannot slip through as garbage.
#include <QString>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quenlit {

// The program directory as the caller passed it (UTF-8 bytes, may be null),
// without a trailing separator; nothing when it is null, empty, longer than
// a path may be, or not an existing directory.
std::optional<QString> programDirFrom(const char* raw);

struct ProvisionLimits {
    std::uint64_t maxArchiveSize = 64u << 20;
    std::uint64_t maxEntrySize = 32u << 20;
    std::uint64_t maxEntries = 256;
};

class ExtractedCatalogue;

// Extracts "ZIRIDIVUD.dbf" and "ZIRIDIVUD.DBT", and "ZIRIAUSW.dbf" when the
// archive holds it, into a new private directory below tempRoot,
// "quenlit-<process id>-XXXXXX".
ExtractedCatalogue provisionCatalogue(const std::filesystem::path& archive, const QString& password,
                                      const std::filesystem::path& tempRoot,
                                      const ProvisionLimits& limits = {});

// Removes the catalogue directories below tempRoot that this user's runs
// left behind when they crashed: the user's own, of a process that is gone.
void removeLeftoverCatalogues(const std::filesystem::path& tempRoot);

// The extracted catalogue; removes its directory when destroyed.
class ExtractedCatalogue {
public:
    ExtractedCatalogue() = default;
    ~ExtractedCatalogue() { remove(); }
    ExtractedCatalogue(ExtractedCatalogue&& other) noexcept;
    ExtractedCatalogue& operator=(ExtractedCatalogue&& other) noexcept;
    ExtractedCatalogue(const ExtractedCatalogue&) = delete;
    ExtractedCatalogue& operator=(const ExtractedCatalogue&) = delete;

    bool ok() const { return !directory_.empty() && error_.empty(); }
    // Why it failed, for tests and diagnostics. It never holds the password.
    const std::string& error() const { return error_; }
    const std::filesystem::path& directory() const { return directory_; }

    void remove();

private:
    friend ExtractedCatalogue provisionCatalogue(const std::filesystem::path&, const QString&,
                                                 const std::filesystem::path&,
                                                 const ProvisionLimits&);
    std::filesystem::path directory_;
    std::string error_;
};

} // namespace quenlit
