/*
 * Creates a uniquely named directory under the system temp folder when constructed, and deletes it
 * with all its contents when destroyed. Also offers whole-file byte reading and writing for tests.
 */
#include "TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace brelvox::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brelvox-test-XXXXXX").string();
    // mkdtemp replaces the trailing X's in place and creates the directory. Because the string's
    // own buffer is edited, pattern afterwards holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // Every filesystem call reports into ec instead of throwing, so the destructor never throws
    // and still attempts each later step after one fails.
    std::error_code ec;
    // Tests make files and folders read-only; give the rights back first.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    // The root directory may itself have been made read-only. It needs owner rights back before
    // remove_all can delete its entries.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& p) {
    // Binary mode keeps CR LF bytes as they are, which the dictionary and guidance tests depend
    // on.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& p, const std::string& bytes) {
    // trunc replaces any earlier content, so writing the same path twice leaves only the second
    // bytes.
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::filesystem::path shippedDataDir() {
    return BRELVOX_TEST_DATA_DIR;
}

} // namespace brelvox::test
