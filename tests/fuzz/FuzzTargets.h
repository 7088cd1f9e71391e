#pragma once
// Entry points for the readers of outside files. Each takes any bytes as the
// file's content; they must never crash, hang or break their own rules.
#include <cstddef>
#include <cstdint>

namespace brelvox::fuzz {

void iniFile(const std::uint8_t* data, std::size_t size);
void screenScript(const std::uint8_t* data, std::size_t size);

} // namespace brelvox::fuzz
