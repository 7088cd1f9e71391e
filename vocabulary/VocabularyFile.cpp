#include "VocabularyFile.h"

#include "Errors.h"
#include "SafeFile.h"

namespace brelvox {
namespace {

// Some thousand pairs fill a few hundred kilobytes.
constexpr std::uint64_t kMaxFileSize = 1u << 20;

} // namespace

VocabularyFile::VocabularyFile(std::string path) : path_(std::move(path)) {}

std::vector<std::string> VocabularyFile::lines() const {
    // A directory, a pipe or a device in the file's place is refused.
    const FileText file = readFileSafely(path_, kMaxFileSize);
    if (!file.ok()) throw FileError(file.refused() ? file.message(path_) : path_);
    const std::string& bytes = file.text;

    // CR LF ends a line; a lone LF is accepted too, as an editor may leave it.
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        auto end = bytes.find('\n', start);
        const bool last = end == std::string::npos;
        if (last) end = bytes.size();
        std::size_t stop = end;
        if (stop > start && bytes[stop - 1] == '\r') --stop;
        out.emplace_back(bytes, start, stop - start);
        start = last ? bytes.size() : end + 1;
    }
    return out;
}

int VocabularyFile::countLines() const {
    return static_cast<int>(lines().size());
}

VocPair VocabularyFile::readPair(int k) const {
    const auto all = lines();
    VocPair pair;
    if (k < 0) return pair;
    const auto first = static_cast<std::size_t>(k) * 2;
    if (first < all.size()) pair.german = all[first];
    if (first + 1 < all.size()) pair.english = all[first + 1];
    return pair;
}

std::vector<VocPair> VocabularyFile::readAll() const {
    const auto all = lines();
    std::vector<VocPair> pairs;
    pairs.reserve((all.size() + 1) / 2);
    for (std::size_t i = 0; i < all.size(); i += 2)
        pairs.push_back({all[i], i + 1 < all.size() ? all[i + 1] : std::string()});
    return pairs;
}

} // namespace brelvox
