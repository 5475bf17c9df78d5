#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

/// Makes mutants of JSON texts from a fixed seed, so a failing run is repeated by its seed and
/// mutant number. The changes aim at what breaks readers: bytes flipped, inserted or dropped,
/// pieces copied over from other inputs, JSON tokens and hostile values (deep nesting, NUL, invalid
/// UTF-8, numbers at the float and double edges, huge strings) put in at random places.
class FuzzMutator {
public:
    explicit FuzzMutator(std::uint64_t seed) : _random(seed) {}

    /// A mutant of one of `corpus` (not empty), with one to four changes.
    std::string Mutate(const std::vector<std::string>& corpus);

private:
    std::size_t Below(std::size_t bound);
    void MutateOnce(std::string& text, const std::vector<std::string>& corpus);
    void InsertToken(std::string& text);
    std::optional<std::pair<std::size_t, std::size_t>> FindNumber(const std::string& text);
    void ReplaceNumber(std::string& text);
    void NestNumber(std::string& text);
    void ReplaceString(std::string& text);
    void Splice(std::string& text, const std::vector<std::string>& corpus);
    void Nest(std::string& text);

    std::mt19937_64 _random;
};

} // namespace fuzz
