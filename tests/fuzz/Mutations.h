#pragma once
// The fixed series of mutations the hostile-input tests replay without a
// fuzzer: each seed as it is, then rounds of random edits of it (a byte
// changed, a byte from `insertable` put in, a run cut out, a run doubled).
// The generator is seeded, so every build runs the same inputs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brelvox::test {

struct Mutations {
    std::uint32_t seed;          // of the generator
    std::size_t maxLength;       // a seed is cut to this before it is edited
    std::string_view insertable; // the bytes an edit puts in
    int rounds = 300;            // mutations per seed
};

inline std::string mutated(const std::string& seed, const Mutations& how, std::mt19937& rng) {
    std::string m = seed.substr(0, std::min<std::size_t>(seed.size(), how.maxLength));
    const int edits = 1 + int(rng() % 8);
    for (int e = 0; e < edits; ++e) {
        const auto pos = m.empty() ? 0 : rng() % m.size();
        switch (rng() % 4) {
        case 0:
            if (!m.empty()) m[pos] = char(rng());
            break;
        case 1:
            m.insert(pos, 1, how.insertable[rng() % how.insertable.size()]);
            break;
        case 2:
            if (!m.empty()) m.erase(pos, 1 + rng() % 16);
            break;
        default:
            m.insert(pos, m.substr(pos, rng() % 64));
            break;
        }
    }
    return m;
}

// Runs target on every seed and on how.rounds mutations of each.
template <typename Target>
void replayMutations(const std::vector<std::string>& seeds, const Mutations& how, Target target) {
    std::mt19937 rng(how.seed);
    for (const auto& seed : seeds) {
        target(seed);
        for (int round = 0; round < how.rounds; ++round)
            target(mutated(seed, how, rng));
    }
}

} // namespace brelvox::test
