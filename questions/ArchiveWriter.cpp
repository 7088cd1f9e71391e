/*
 * Builds a ZIP archive with libzip under a temporary ".partial" name, and renames it over the
 * target only after zip_close succeeds. Each entry is added from its in-memory bytes with its own
 * compression, encryption and Unix mode. Any failure discards the libzip handle, deletes the
 * partial file and throws ArchiveError.
 */
#include "ArchiveWriter.h"

#include <zip.h>

#include <system_error>

namespace quenlit {

void writeArchive(const std::filesystem::path& archive, const std::vector<ArchiveEntry>& entries,
                  const QString& password) {
    const auto partial = std::filesystem::path(archive.string() + ".partial");
    std::error_code ec;
    // A partial file left by an earlier failed run would make ZIP_EXCL refuse to open. The error
    // code is ignored because the file usually does not exist.
    std::filesystem::remove(partial, ec);
    int error = 0;
    zip_t* za = zip_open(partial.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (!za)
        throw ArchiveError(archive.filename().string() + ": cannot be created (error " +
                           std::to_string(error) + ")");
    // Every failure after opening goes through here. The libzip message is read before zip_discard
    // frees the handle, and then the partial file is removed.
    const auto fail = [&](const std::string& why) {
        const std::string text = archive.filename().string() + ": " + why + ": " + zip_strerror(za);
        zip_discard(za);
        std::filesystem::remove(partial, ec);
        throw ArchiveError(text);
    };
    const QByteArray pw = password.toUtf8();
    for (const auto& e : entries) {
        // libzip reads the buffer at zip_close(); the entries outlive it.
        zip_source_t* src = zip_source_buffer(za, e.bytes.data(), e.bytes.size(), 0);
        if (!src) fail("no source for " + e.name);
        const zip_int64_t index = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // When zip_file_add fails, the source still belongs to the caller, so it is freed
            // before failing.
            zip_source_free(src);
            fail("cannot add " + e.name);
        }
        const auto i = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(za, i, e.compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 9) != 0)
            fail("cannot compress " + e.name);
        if (e.encryption != ZIP_EM_NONE) {
            if (!zip_encryption_method_supported(e.encryption, 1))
                fail("encryption method not supported");
            if (zip_file_set_encryption(za, i, e.encryption, pw.constData()) != 0)
                fail("cannot encrypt " + e.name);
        }
        // The Unix mode sits in the upper 16 bits of the external attributes: for example, mode
        // 0100644 (0x81A4) is stored as 0x81A40000.
        if (e.unixMode &&
            zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, *e.unixMode << 16) != 0)
            fail("cannot set the attributes of " + e.name);
    }
    if (zip_close(za) != 0) fail("cannot be written");
    std::filesystem::rename(partial, archive, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        throw ArchiveError(archive.filename().string() + ": cannot be put in place");
    }
}

} // namespace quenlit
