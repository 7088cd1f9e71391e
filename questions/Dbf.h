#pragma once
// dBase IV tables (version byte 0x8B) with their ".DBT" memo file, the form
// in which the question catalogue travels. We read and write them ourselves:
// the one packaged C/C++ library with memo support (xbase64 3.1.2) is broken
// on 64-bit systems, and the format is small and fully described.
//
// The reader trusts nothing in the files: every offset, length and count is
// checked against the file before it is used, so a damaged table gives a
// DbfError and never a read outside the data.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quenlit::dbf {

class DbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Field {
    std::string name; // as stored, without the zero padding
    char type = 'C';  // C, N, F, L, D or M
    std::uint8_t length = 0;
    std::uint8_t decimals = 0;
    std::size_t offset = 0; // from the start of the record (the deletion flag is byte 0)
};

struct FieldDefinition {
    std::string name;        // up to 10 characters
    char type = 'C';         // C, N, L, D or M
    std::uint8_t length = 0; // C and N only; L, D and M have fixed lengths
    std::uint8_t decimals = 0;
};

// A value to write: null (a blank field), text (C; D as "YYYYMMDD"; the
// bytes of an M field), a number (N) or a truth value (L).
using Value = std::variant<std::monostate, std::string, std::int64_t, bool>;

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// Writes a new table, and its memo file when a field is of type M; files
// that exist are replaced. Throws DbfError when a value does not fit its
// field or a file cannot be written.
void writeTable(const std::filesystem::path& dbfPath, const std::filesystem::path& dbtPath,
                const std::vector<FieldDefinition>& fields,
                const std::vector<std::vector<Value>>& records, const Date& lastUpdate);

class Table {
public:
    // Far above any catalogue, low enough that a hostile header cannot make
    // us allocate the machine away.
    static constexpr std::uint64_t kMaxFileSize = 64u << 20;
    static constexpr std::uint32_t kMaxMemoSize = 16u << 20;
    static constexpr std::size_t kMemoBlock = 512; // block size of the memo files we write

    // Reads both files and checks their structure. The memo file is needed
    // only when the table has M fields. Throws DbfError.
    static Table open(const std::filesystem::path& dbfPath, const std::filesystem::path& dbtPath);

    const std::vector<Field>& fields() const { return fields_; }
    // Field names match without regard to case.
    std::optional<std::size_t> fieldIndex(std::string_view name) const;
    std::size_t recordCount() const { return recordCount_; }
    bool deleted(std::size_t record) const;

    // The field's bytes as stored.
    std::string_view raw(std::size_t record, std::size_t field) const;
    // C (and D): trailing blanks removed; null when the field is blank.
    std::optional<std::string> text(std::size_t record, std::size_t field) const;
    // N and F: null when blank; a fraction is cut off. DbfError when the
    // field holds something that is not a number.
    std::optional<std::int64_t> integer(std::size_t record, std::size_t field) const;
    // L: T/Y true, F/N false (either case); null for blank or '?'.
    std::optional<bool> logical(std::size_t record, std::size_t field) const;
    // M: the memo's bytes, empty when the field points nowhere. DbfError when
    // the pointer or the block it names is damaged.
    std::string memo(std::size_t record, std::size_t field) const;

    // Replaces one memo of one record, on disk and here. The text goes into
    // new blocks at the end of the memo file, which are flushed before the
    // record is pointed at them, so an interruption leaves the old memo in
    // place. Empty bytes clear the pointer.
    void setMemo(std::size_t record, std::size_t field, std::string_view bytes);

    // Record numbers of the records that are not deleted and that the
    // callback accepts, in stored order.
    std::vector<std::size_t> select(const std::function<bool(std::size_t)>& accept) const;

private:
    Table() = default;
    std::size_t recordStart(std::size_t record) const;
    const Field& checkedField(std::size_t record, std::size_t field) const;

    std::filesystem::path dbfPath_;
    std::filesystem::path dbtPath_;
    std::string dbf_;
    std::string dbt_;
    std::vector<Field> fields_;
    std::size_t headerLength_ = 0;
    std::size_t recordLength_ = 0;
    std::size_t recordCount_ = 0;
    std::size_t blockSize_ = kMemoBlock;
    bool hasMemo_ = false;
};

} // namespace quenlit::dbf
