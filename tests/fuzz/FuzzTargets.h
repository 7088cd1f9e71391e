#pragma once
// Entry points for the readers of outside files. Each takes any bytes as the
// file's content; they must never crash, hang or break their own rules.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace brelvox::fuzz {

// The program's own readers (the vocabulary where the trainer is built).
void iniFile(const std::uint8_t* data, std::size_t size);      // "cdu.ini"
void screenScript(const std::uint8_t* data, std::size_t size); // "Option1.txt"
void vocabulary(const std::uint8_t* data, std::size_t size);   // "dict.voc"
void guidance(const std::uint8_t* data, std::size_t size);     // "wie.gms"
void results(const std::uint8_t* data, std::size_t size);      // "results.tsv"
void englishTexts(const std::uint8_t* data, std::size_t size); // "english.txt"
// A picture (the first two bytes give the size asked for, the rest is the
// file), read directly and through the cache; then the rest as a cache file
// of a fixed picture.
void picture(const std::uint8_t* data, std::size_t size);

// The question module's readers (where the module is built). The table and its memo file come as
// one input: the first four bytes (little-endian) say how many of the rest are the table, the
// others are the memo file.
void dbfTable(const std::uint8_t* data, std::size_t size);    // "ZIRIDIVUD.dbf" + ".DBT"
void choiceTable(const std::uint8_t* data, std::size_t size); // "ZIRIAUSW.dbf"
void archive(const std::uint8_t* data, std::size_t size);     // "ZIRIDIVUDDEMO.MDB"
void rtf(const std::uint8_t* data, std::size_t size);         // "erg2.rtf"

// For the targets: one private directory per process (in memory where the
// system offers a folder there, so that the state file's flush to the disk
// costs nothing), reused for every input, and a file in it with the given
// bytes.
const std::filesystem::path& workDir();
void put(const std::filesystem::path& p, std::string_view bytes);
// Aborts with the rule's text when a rule is broken: the fuzzer reports it.
void check(bool ok, const char* what);

} // namespace brelvox::fuzz
