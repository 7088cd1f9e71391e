/*
 * Reads and writes dBase tables with an optional memo file. writeTable checks every field
 * definition, builds the whole table and memo contents in memory and writes the memo file before
 * the table file. Table::open reads the table file, and the memo file when a memo field exists,
 * into strings and checks the header, the field descriptors and every record flag; the accessors
 * then slice fields out of those copies by offset. setMemo is the one change made in place: it
 * appends memo blocks on disk, updates the memo header, then patches the pointer in the table file
 * and mirrors both writes in memory.
 */
#include "Dbf.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quenlit::dbf {
namespace {

// Byte 0 of the table: kVersionMemo when any field is a memo, otherwise kVersionPlain; open also
// accepts 0x04.
constexpr std::uint8_t kVersionPlain = 0x03;
constexpr std::uint8_t kVersionMemo = 0x8B;
constexpr std::uint8_t kAnsiDriver = 0x57; // language driver "Windows ANSI"
// The table header and each field descriptor both take 32 bytes; one 0x0D byte ends the descriptor
// list.
constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
// Memo pointers are ten ASCII decimal digits, zero-padded on the left, in a field of exactly this
// width.
constexpr std::size_t kMemoPointerLength = 10;
// The four bytes each memo block begins with; memo() refuses a pointer whose target lacks them.
constexpr char kMemoSignature[4] = {'\xFF', '\xFF', '\x08', '\x00'};

// Little-endian read of four bytes; each char goes through unsigned char so bytes above 0x7F don't
// sign-extend. at+3 must lie inside s. Example: bytes 01 02 00 00 give 513.
std::uint32_t le32(const std::string& s, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3])) << 24;
}

std::uint16_t le16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                      static_cast<unsigned char>(s[at + 1]) << 8);
}

// Overwrites four existing positions low byte first; s must already be long enough, nothing is
// appended.
void putLe32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

void putLe16(std::string& s, std::size_t at, std::uint16_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8);
}

// ASCII-only upper-casing: only a to z change. Used both for stored names and for case-blind
// lookup.
std::string upper(std::string_view s) {
    std::string out(s);
    for (auto& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 32);
    return out;
}

// Fields may be padded with spaces or NUL bytes, so both are stripped from both ends; an all-blank
// input becomes empty.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\0'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

// Only the last path component goes into the message, so "/x/T.DBF" reports as "T.DBF: ...".
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& why) {
    throw DbfError(file.filename().string() + ": " + why);
}

// The size comes from fstat after the regular-file and limit checks; a read that ends early fails
// instead of returning a short string, and every failure path closes the descriptor before
// throwing.
std::string readWhole(const std::filesystem::path& path, std::uint64_t limit) {
    // Without blocking: a pipe in the file's place is refused below, not waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail(path, std::string("cannot be opened: ") + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(path, "is not a regular file");
    }
    if (static_cast<std::uint64_t>(st.st_size) > limit) {
        ::close(fd);
        fail(path, "is too large");
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            fail(path, "cannot be read");
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

// pwrite at an absolute offset, looping over partial writes and retrying on EINTR; a write of zero
// bytes or an error throws.
void writeAt(int fd, const std::filesystem::path& path, std::uint64_t offset,
             std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(path, std::string("cannot be written: ") + std::strerror(errno));
        done += static_cast<std::size_t>(n);
    }
}

// Owns a file descriptor for the few writes of one operation.
class WriteFile {
public:
    // The mode matters only with O_CREAT. The constructor throws on failure, so the destructor
    // never sees an unopened descriptor.
    WriteFile(const std::filesystem::path& path, int flags) : path_(path) {
        fd_ = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
        if (fd_ < 0)
            fail(path, std::string("cannot be opened for writing: ") + std::strerror(errno));
    }
    ~WriteFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriteFile(const WriteFile&) = delete;
    WriteFile& operator=(const WriteFile&) = delete;

    void write(std::uint64_t offset, std::string_view bytes) { writeAt(fd_, path_, offset, bytes); }
    // setMemo calls this on the memo file before it touches the pointer in the table file.
    void flush() {
        if (::fdatasync(fd_) != 0) fail(path_, "cannot be flushed");
    }
    // fd_ is cleared before closing so the destructor won't close it again even if this throws;
    // calling close explicitly lets a close error surface, which the destructor ignores.
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) fail(path_, "cannot be closed");
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};

// Block numbers stay below 2^32, so ten digits always hold them.
std::string memoPointer(std::uint64_t block) {
    // Example: block 7 gives "0000000007".
    std::string digits = std::to_string(block);
    return std::string(kMemoPointerLength - std::min(digits.size(), kMemoPointerLength), '0') +
           digits;
}

// The blocks of one memo: signature, length including the eight header
// bytes, the data, zero padding to whole blocks.
std::string memoBlocks(std::string_view bytes, std::size_t blockSize) {
    // The stored length counts the eight header bytes. Example with 512-byte blocks: 10 data bytes
    // store 18 and pad to one block; 504 bytes fill one block exactly, 505 need two.
    if (bytes.size() > Table::kMaxMemoSize) throw DbfError("memo text too long");
    std::string out(kMemoSignature, 4);
    out.resize(8);
    putLe32(out, 4, static_cast<std::uint32_t>(bytes.size() + 8));
    out.append(bytes);
    out.resize((out.size() + blockSize - 1) / blockSize * blockSize, '\0');
    return out;
}

// L, D and M have widths fixed by the format and ignore f.length; C and N use the caller's length,
// which writeTable then checks.
std::uint8_t fixedLength(const FieldDefinition& f) {
    switch (f.type) {
    case 'L':
        return 1;
    case 'D':
        return 8;
    case 'M':
        return kMemoPointerLength;
    default:
        return f.length;
    }
}

// Turns one value into exactly length bytes of record text, or throws naming the 1-based record
// and the field. An empty value becomes blanks, or '?' (unknown) for a logical field.
std::string formatValue(const FieldDefinition& f, std::uint8_t length, const Value& v,
                        std::string& dbt, std::size_t row) {
    const auto where = [&] { return "record " + std::to_string(row + 1) + ", field " + f.name; };
    if (std::holds_alternative<std::monostate>(v))
        return std::string(length, f.type == 'L' ? '?' : ' ');
    switch (f.type) {
    case 'C': {
        const auto* s = std::get_if<std::string>(&v);
        if (!s) throw DbfError(where() + ": text expected");
        if (s->size() > length) throw DbfError(where() + ": text longer than the field");
        // Text is left-aligned and padded with spaces to the field width.
        return *s + std::string(length - s->size(), ' ');
    }
    case 'N': {
        const auto* n = std::get_if<std::int64_t>(&v);
        if (!n) throw DbfError(where() + ": number expected");
        char buf[64];
        // Numbers are right-aligned; with decimals the integer is printed with that many zero
        // places, e.g. 42, length 6, 2 decimals gives " 42.00". The width check below catches
        // output wider than the field.
        if (f.decimals > 0)
            std::snprintf(buf, sizeof buf, "%*.*f", length, f.decimals, static_cast<double>(*n));
        else
            std::snprintf(buf, sizeof buf, "%*lld", length, static_cast<long long>(*n));
        const std::string s(buf);
        if (s.size() > length) throw DbfError(where() + ": number wider than the field");
        return s;
    }
    case 'L': {
        const auto* b = std::get_if<bool>(&v);
        if (!b) throw DbfError(where() + ": truth value expected");
        return *b ? "T" : "F";
    }
    case 'D': {
        const auto* s = std::get_if<std::string>(&v);
        if (!s || s->size() != 8 ||
            !std::all_of(s->begin(), s->end(), [](char c) { return c >= '0' && c <= '9'; }))
            throw DbfError(where() + ": date as YYYYMMDD expected");
        return *s;
    }
    case 'M': {
        const auto* s = std::get_if<std::string>(&v);
        if (!s) throw DbfError(where() + ": memo bytes expected");
        // An empty memo gets a blank pointer and adds no blocks.
        if (s->empty()) return std::string(length, ' ');
        // dbt always holds whole blocks, so its size in blocks is the next free block; block 0 is
        // the header, so the first memo lands in block 1.
        const auto block = dbt.size() / Table::kMemoBlock;
        dbt += memoBlocks(*s, Table::kMemoBlock);
        return memoPointer(block);
    }
    }
    throw DbfError(where() + ": unknown field type");
}

} // namespace

// All definitions are validated first, and every record is formatted in memory, so a bad
// definition, a record with the wrong number of values or a value that doesn't fit throws before
// any file is opened. Both files are truncated and rewritten; the memo file only when some field
// is a memo.
void writeTable(const std::filesystem::path& dbfPath, const std::filesystem::path& dbtPath,
                const std::vector<FieldDefinition>& fields,
                const std::vector<std::vector<Value>>& records, const Date& lastUpdate) {
    if (fields.empty() || fields.size() > 255) throw DbfError("a table needs 1 to 255 fields");
    bool memo = false;
    // Starts at 1 for the deletion-flag byte leading each record.
    std::size_t recordLength = 1;
    std::vector<std::uint8_t> lengths;
    for (const auto& f : fields) {
        if (f.name.empty() || f.name.size() > 10)
            throw DbfError("field name \"" + f.name + "\" must have 1 to 10 characters");
        if (std::string_view("CNLDM").find(f.type) == std::string_view::npos)
            throw DbfError("field " + f.name + ": unknown type");
        const auto length = fixedLength(f);
        if (length == 0 || (f.type == 'N' && length > 20))
            throw DbfError("field " + f.name + ": bad length");
        memo = memo || f.type == 'M';
        lengths.push_back(length);
        recordLength += length;
    }
    // The record length is stored in two bytes.
    if (recordLength > 0xFFFF) throw DbfError("records too long");

    // Example: three fields give 32 + 96 + 1 = 129 header bytes.
    const std::size_t headerLength = kHeaderSize + kDescriptorSize * fields.size() + 1;
    std::string dbf(headerLength, '\0');
    dbf[0] = static_cast<char>(memo ? kVersionMemo : kVersionPlain);
    // The year is stored as an offset from 1900 clamped to one byte: years before 1900 become 0,
    // years after 2155 become 255.
    dbf[1] = static_cast<char>(std::clamp(lastUpdate.year - 1900, 0, 255));
    dbf[2] = static_cast<char>(lastUpdate.month);
    dbf[3] = static_cast<char>(lastUpdate.day);
    putLe32(dbf, 4, static_cast<std::uint32_t>(records.size()));
    putLe16(dbf, 8, static_cast<std::uint16_t>(headerLength));
    putLe16(dbf, 10, static_cast<std::uint16_t>(recordLength));
    dbf[29] = static_cast<char>(kAnsiDriver);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto at = kHeaderSize + kDescriptorSize * i;
        const auto name = upper(fields[i].name);
        // The upper-cased name fills the start of the descriptor and the rest stays NUL from the
        // initial fill, which is where open cuts the name. Type goes at 11, length at 16, decimals
        // at 17 (zero unless N).
        std::memcpy(dbf.data() + at, name.data(), name.size());
        dbf[at + 11] = fields[i].type;
        dbf[at + 16] = static_cast<char>(lengths[i]);
        dbf[at + 17] = static_cast<char>(fields[i].type == 'N' ? fields[i].decimals : 0);
    }
    dbf[headerLength - 1] = '\x0D';

    // Block 0 of the memo file is its header: next free block, the table's
    // name, the block size.
    std::string dbt(Table::kMemoBlock, '\0');
    // The memo header names the table by the table file's stem, upper-cased and cut to eight
    // characters.
    const auto stem = upper(dbfPath.stem().string()).substr(0, 8);
    std::memcpy(dbt.data() + 8, stem.data(), stem.size());
    putLe16(dbt, 20, static_cast<std::uint16_t>(Table::kMemoBlock));

    dbf.reserve(headerLength + records.size() * recordLength + 1);
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (records[r].size() != fields.size())
            throw DbfError("record " + std::to_string(r + 1) + " has the wrong number of values");
        // Each record is written as not deleted.
        dbf += ' ';
        for (std::size_t i = 0; i < fields.size(); ++i)
            dbf += formatValue(fields[i], lengths[i], records[r][i], dbt, r);
    }
    dbf += '\x1A';
    // After all memos are appended, the next free block is the block count of the memo string.
    putLe32(dbt, 0, static_cast<std::uint32_t>(dbt.size() / Table::kMemoBlock));

    if (memo) {
        WriteFile out(dbtPath, O_WRONLY | O_CREAT | O_TRUNC);
        out.write(0, dbt);
        out.close();
    }
    WriteFile out(dbfPath, O_WRONLY | O_CREAT | O_TRUNC);
    out.write(0, dbf);
    out.close();
}

// Checks in order: version byte, header length, each descriptor up to the 0x0D terminator, that
// descriptor widths sum to the record length, that the file holds every counted record, and that
// each record flag is ' ' or '*'. The memo file is read only when a memo field exists. Any
// mismatch throws with the file name.
Table Table::open(const std::filesystem::path& dbfPath, const std::filesystem::path& dbtPath) {
    Table t;
    t.dbfPath_ = dbfPath;
    t.dbtPath_ = dbtPath;
    t.dbf_ = readWhole(dbfPath, kMaxFileSize);
    const auto& d = t.dbf_;
    if (d.size() < kHeaderSize + 1) fail(dbfPath, "too short for a table header");
    const auto version = static_cast<std::uint8_t>(d[0]);
    if (version != kVersionMemo && version != kVersionPlain && version != 0x04)
        fail(dbfPath, "not a dBase IV table (version byte " + std::to_string(version) + ")");

    t.recordCount_ = le32(d, 4);
    t.headerLength_ = le16(d, 8);
    t.recordLength_ = le16(d, 10);
    // The header must hold at least one descriptor plus terminator and can't claim more bytes than
    // the file has; that bound keeps the descriptor loop inside d.
    if (t.headerLength_ < kHeaderSize + kDescriptorSize + 1 || t.headerLength_ > d.size())
        fail(dbfPath, "header length out of range");

    // Field offsets start at 1, behind the deletion flag.
    std::size_t offset = 1;
    std::size_t at = kHeaderSize;
    for (;;) {
        if (at >= t.headerLength_) fail(dbfPath, "field list not terminated");
        if (d[at] == '\x0D') break;
        if (at + kDescriptorSize > t.headerLength_) fail(dbfPath, "field descriptor cut off");
        Field f;
        const auto nameBytes = std::string_view(d).substr(at, 11);
        // The eleven name bytes are cut at the first NUL and trimmed, so "NAME" followed by NULs
        // reads back as "NAME".
        f.name = std::string(trimBlanks(nameBytes.substr(0, nameBytes.find('\0'))));
        f.type = d[at + 11];
        f.length = static_cast<std::uint8_t>(d[at + 16]);
        f.decimals = static_cast<std::uint8_t>(d[at + 17]);
        f.offset = offset;
        if (f.name.empty()) fail(dbfPath, "field without a name");
        // F is accepted here and read as numeric by integer(), though writeTable never creates it.
        if (std::string_view("CNFLDM").find(f.type) == std::string_view::npos || f.type == '\0')
            fail(dbfPath, "field " + f.name + " has an unknown type");
        if (f.length == 0 || (f.type == 'M' && f.length != kMemoPointerLength) ||
            (f.type == 'L' && f.length != 1))
            fail(dbfPath, "field " + f.name + " has a bad length");
        t.hasMemo_ = t.hasMemo_ || f.type == 'M';
        offset += f.length;
        t.fields_.push_back(std::move(f));
        at += kDescriptorSize;
    }
    if (t.fields_.empty()) fail(dbfPath, "table without fields");
    if (t.recordLength_ != offset) fail(dbfPath, "record length does not match the fields");
    // Computed in 64 bits, so a huge record count times record length can't wrap before the
    // comparison.
    const auto needed = static_cast<std::uint64_t>(t.headerLength_) +
                        static_cast<std::uint64_t>(t.recordCount_) * t.recordLength_;
    if (needed > d.size()) fail(dbfPath, "fewer records than the header counts");
    // Checking every flag here lets deleted() and select() rely on each record's first byte.
    for (std::size_t r = 0; r < t.recordCount_; ++r) {
        const char flag = d[t.recordStart(r)];
        if (flag != ' ' && flag != '*')
            fail(dbfPath, "record " + std::to_string(r + 1) + " is damaged");
    }

    if (t.hasMemo_) {
        if (version != kVersionMemo) fail(dbfPath, "memo fields in a table without memo file");
        t.dbt_ = readWhole(dbtPath, kMaxFileSize);
        if (t.dbt_.size() < 24) fail(dbtPath, "too short for a memo header");
        // The block size sits at offset 20 of the memo header; zero means kMemoBlock, and anything
        // below 64 is refused.
        const std::size_t block = le16(t.dbt_, 20);
        t.blockSize_ = block == 0 ? kMemoBlock : block;
        if (t.blockSize_ < 64) fail(dbtPath, "memo block size out of range");
    }
    return t;
}

// Case-blind for ASCII letters; if names repeat, the first match wins.
std::optional<std::size_t> Table::fieldIndex(std::string_view name) const {
    const auto wanted = upper(name);
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (upper(fields_[i].name) == wanted) return i;
    return std::nullopt;
}

// No bounds check; callers check record first. Example: header 129, record length 41, record 2
// starts at 129 + 82 = 211.
std::size_t Table::recordStart(std::size_t record) const {
    return headerLength_ + record * recordLength_;
}

// The one bounds check shared by the field readers.
const Field& Table::checkedField(std::size_t record, std::size_t field) const {
    if (record >= recordCount_ || field >= fields_.size())
        throw DbfError("no such record or field");
    return fields_[field];
}

bool Table::deleted(std::size_t record) const {
    if (record >= recordCount_) throw DbfError("no such record");
    return dbf_[recordStart(record)] == '*';
}

// The field's bytes with their padding, read even from deleted records.
std::string_view Table::raw(std::size_t record, std::size_t field) const {
    const auto& f = checkedField(record, field);
    return std::string_view(dbf_).substr(recordStart(record) + f.offset, f.length);
}

// Only trailing blanks go; leading spaces stay. An all-blank field gives nullopt, not an empty
// string.
std::optional<std::string> Table::text(std::size_t record, std::size_t field) const {
    auto s = raw(record, field);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\0'))
        s.remove_suffix(1);
    if (s.empty()) return std::nullopt;
    return std::string(s);
}

// Accepts an optional sign, digits and a fraction that is skipped, so "  12.75" gives 12,
// truncated. A blank field gives nullopt; any other non-number throws.
std::optional<std::int64_t> Table::integer(std::size_t record, std::size_t field) const {
    const auto& f = checkedField(record, field);
    if (f.type != 'N' && f.type != 'F') throw DbfError("field " + f.name + " is not numeric");
    const auto s = trimBlanks(raw(record, field));
    if (s.empty()) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (s[i] == '-' || s[i] == '+') negative = s[i++] == '-';
    // A field may be up to 255 characters wide: a number that does not fit
    // 64 bits is as invalid as text.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : INT64_MAX;
    std::uint64_t magnitude = 0;
    bool fits = true;
    std::size_t digits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
        const auto d = static_cast<std::uint64_t>(s[i] - '0');
        // magnitude*10+d stays within limit exactly when magnitude <= (limit-d)/10 in integer
        // division, so overflow is caught before it happens. Afterwards digits are still counted
        // but magnitude is frozen, so the error can say "too large" instead of "not a number".
        if (magnitude > (limit - d) / 10) fits = false;
        if (fits) magnitude = magnitude * 10 + d;
    }
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
            ++digits;
    // digits counts both parts, so "-" or "." alone is rejected while ".5" gives 0.
    if (digits == 0 || i != s.size() || !fits)
        throw DbfError(dbfPath_.filename().string() + ": field " + f.name + " of record " +
                       std::to_string(record + 1) +
                       (fits ? " is not a number" : " holds a number too large"));
    if (!negative) return static_cast<std::int64_t>(magnitude);
    // 2^63 has no positive int64 form to negate, so that magnitude maps straight to INT64_MIN.
    return magnitude == limit ? INT64_MIN : -static_cast<std::int64_t>(magnitude);
}

std::optional<bool> Table::logical(std::size_t record, std::size_t field) const {
    const auto& f = checkedField(record, field);
    if (f.type != 'L') throw DbfError("field " + f.name + " is not logical");
    // Blank, '?' or any other byte gives nullopt.
    switch (raw(record, field)[0]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return true;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return false;
    default:
        return std::nullopt;
    }
}

// The pointer must be all decimal digits; blank or zero means no memo. The block starts at block
// times the header's block size, and the stored length includes the eight header bytes, so
// length-8 data bytes follow them.
std::string Table::memo(std::size_t record, std::size_t field) const {
    const auto& f = checkedField(record, field);
    if (f.type != 'M') throw DbfError("field " + f.name + " is not a memo");
    const auto pointer = trimBlanks(raw(record, field));
    if (pointer.empty()) return {};
    std::uint64_t block = 0;
    for (const char c : pointer) {
        if (c < '0' || c > '9')
            fail(dbfPath_, "memo pointer of record " + std::to_string(record + 1) + " is damaged");
        block = block * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (block == 0) return {}; // some writers mark "no memo" with zeros
    const auto where = [&] {
        return "memo of record " + std::to_string(record + 1) + ", field " + f.name;
    };
    const std::uint64_t start = block * blockSize_;
    if (start + 8 > dbt_.size()) fail(dbtPath_, where() + " points past the end");
    if (std::memcmp(dbt_.data() + start, kMemoSignature, 4) != 0)
        fail(dbtPath_, where() + ": no memo block there");
    const std::uint32_t length = le32(dbt_, static_cast<std::size_t>(start) + 4);
    // length < 8 is tested first so length - 8 can't wrap.
    if (length < 8 || length - 8 > kMaxMemoSize) fail(dbtPath_, where() + ": length out of range");
    if (start + length > dbt_.size()) fail(dbtPath_, where() + " runs past the end");
    return dbt_.substr(static_cast<std::size_t>(start) + 8, length - 8);
}

// Empty bytes just blank the pointer. Otherwise the blocks are written and flushed together with
// the memo header, and only then is the pointer in the table file changed; each in-memory copy is
// updated after its file's writes succeed.
void Table::setMemo(std::size_t record, std::size_t field, std::string_view bytes) {
    const auto& f = checkedField(record, field);
    if (f.type != 'M') throw DbfError("field " + f.name + " is not a memo");
    std::string pointer(kMemoPointerLength, ' ');
    if (!bytes.empty()) {
        const auto blocks = memoBlocks(bytes, blockSize_);
        // New blocks go behind everything in the file, whatever the header
        // claims, so nothing that is pointed at can be overwritten.
        const std::uint64_t byFile = (dbt_.size() + blockSize_ - 1) / blockSize_;
        // Example with 512-byte blocks: a 1,100-byte memo file whose header says 2 gives byFile 3,
        // so the new memo starts at block 3. The 1 keeps block 0, the header, out of use.
        const std::uint64_t block = std::max<std::uint64_t>({byFile, le32(dbt_, 0), 1});
        // memoBlocks pads to whole blocks of blockSize_, so this division is exact.
        const std::uint64_t next = block + blocks.size() / blockSize_;
        if (next > 0xFFFFFFFFu || next * blockSize_ > kMaxFileSize)
            fail(dbtPath_, "memo file full");
        WriteFile dbt(dbtPath_, O_WRONLY);
        dbt.write(block * blockSize_, blocks);
        std::string header(4, '\0');
        putLe32(header, 0, static_cast<std::uint32_t>(next));
        dbt.write(0, header);
        dbt.flush();
        dbt.close();
        // The in-memory copy is zero-padded up to the start block, then gets the new blocks and
        // header, matching the file on disk.
        dbt_.resize(static_cast<std::size_t>(block * blockSize_), '\0');
        dbt_ += blocks;
        dbt_.replace(0, 4, header);
        pointer = memoPointer(block);
    }
    const auto at = recordStart(record) + f.offset;
    WriteFile dbf(dbfPath_, O_WRONLY);
    dbf.write(at, pointer);
    dbf.close();
    dbf_.replace(at, kMemoPointerLength, pointer);
}

// Indices of records that aren't deleted and that accept takes, in file order; accept is never
// called for deleted records.
std::vector<std::size_t> Table::select(const std::function<bool(std::size_t)>& accept) const {
    std::vector<std::size_t> out;
    for (std::size_t r = 0; r < recordCount_; ++r)
        if (!deleted(r) && accept(r)) out.push_back(r);
    return out;
}

} // namespace quenlit::dbf
