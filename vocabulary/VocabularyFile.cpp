#include "VocabularyFile.h"

#include "Errors.h"

#include <cstdio>
#include <memory>

namespace brelvox {

VocabularyFile::VocabularyFile(std::string path) : path_(std::move(path)) {}

std::vector<std::string> VocabularyFile::lines() const {
    // stdio rather than a stream: fread reports a directory or a read error
    // through ferror, where a stream would just look empty.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path_.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) throw FileError(path_);
    std::string bytes;
    char buffer[8192];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, got);
    if (std::ferror(file.get())) throw FileError(path_);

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
