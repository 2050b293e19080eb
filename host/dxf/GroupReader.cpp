#include "dxf/GroupReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "dxf/DxfError.h"

namespace zk::dxf {
namespace {

constexpr auto kGroupTypes = [] {
    std::array<GroupType, kMaxGroupCode - kMinGroupCode + 1> types{};
    types.fill(GroupType::String);
    auto set = [&](int from, int to, GroupType type) {
        for (int code = from; code <= to; ++code) types[code - kMinGroupCode] = type;
    };
    set(10, 59, GroupType::Double);
    set(60, 79, GroupType::Int16);
    set(90, 99, GroupType::Int32);
    set(105, 105, GroupType::Handle);
    set(110, 149, GroupType::Double);
    set(160, 169, GroupType::Int64);
    set(170, 179, GroupType::Int16);
    set(210, 239, GroupType::Double);
    set(270, 289, GroupType::Int16);
    set(290, 299, GroupType::Bool);
    set(310, 319, GroupType::Binary);
    set(320, 369, GroupType::Handle);
    set(370, 389, GroupType::Int16);
    set(390, 399, GroupType::Handle);
    set(400, 409, GroupType::Int16);
    set(420, 429, GroupType::Int32);
    set(440, 459, GroupType::Int32);
    set(460, 469, GroupType::Double);
    set(480, 481, GroupType::Handle);
    set(1004, 1004, GroupType::Binary);
    set(1005, 1005, GroupType::Handle);
    set(1010, 1059, GroupType::Double);
    set(1060, 1070, GroupType::Int16);
    set(1071, 1071, GroupType::Int32);
    return types;
}();

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The value as a user can read it in a message: at most 40 bytes, unprintables as '?'.
std::string quoted(std::string_view s) {
    if (s.empty()) return "an empty line";
    std::string q = "'";
    for (char c : s.substr(0, 40)) q.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    if (s.size() > 40) q += "...";
    return q + "'";
}

[[noreturn]] void notA(const Group& g, const char* kind) {
    throw DxfError(g.line, "group code " + std::to_string(g.code) + ": expected " + kind + ", found " +
                               quoted(g.value));
}

// The number text with blanks and one leading '+' removed ("+-1" stays invalid).
std::string_view numberText(std::string_view s) {
    s = trimBlanks(s);
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

// Offset of the first '\n' or NUL byte in p[0, n), or n. Eight bytes at a time, since
// most lines of a DXF file are a few bytes long and a library call per line costs more.
std::size_t findLineEnd(const char* p, std::size_t n) {
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    auto zeroBytes = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (std::uint64_t m = zeroBytes(w ^ (ones * '\n')) | zeroBytes(w)) return i + (std::countr_zero(m) >> 3);
    }
    for (; i < n; ++i)
        if (p[i] == '\n' || p[i] == '\0') return i;
    return n;
}

// A group code line: optional blanks, an integer of at most 5 characters, optional blanks.
bool parseCode(std::string_view line, int& code) {
    std::string_view s = trimBlanks(line);
    if (s.empty() || s.size() > 5) return false;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    int v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    code = s[0] == '-' ? -v : v;
    return true;
}

template <class T>
bool parseAll(std::string_view s, T& value, int base = 10) {
    const char* end = s.data() + s.size();
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>) r = std::from_chars(s.data(), end, value);
    else r = std::from_chars(s.data(), end, value, base);
    return !s.empty() && r.ec == std::errc() && r.ptr == end;
}

}  // namespace

GroupType groupType(int code) {
    if (code < kMinGroupCode || code > kMaxGroupCode) return GroupType::String;
    return kGroupTypes[code - kMinGroupCode];
}

double Group::asDouble() const {
    double v = 0;
    // Numbers are mostly written without blanks or '+'.
    const char* end = value.data() + value.size();
    if (!value.empty() && value[0] != ' ' && value[0] != '+') {
        auto r = std::from_chars(value.data(), end, v);
        if (r.ec == std::errc() && r.ptr == end && std::isfinite(v)) return v;
    }
    if (!parseAll(numberText(value), v) || !std::isfinite(v)) notA(*this, "a number");
    return v;
}

std::int64_t Group::asInt() const {
    std::string_view s = numberText(value);
    std::int64_t v = 0;
    if (!parseAll(s, v)) {
        // Some writers put integers as "1.0".
        double d = 0;
        if (!parseAll(s, d) || d != std::trunc(d) || !(std::fabs(d) < 9.2e18)) notA(*this, "an integer");
        v = static_cast<std::int64_t>(d);
    }
    std::int64_t lo = std::numeric_limits<std::int64_t>::min(), hi = std::numeric_limits<std::int64_t>::max();
    switch (groupType(code)) {
        case GroupType::Int16:
        case GroupType::Bool:
            lo = std::numeric_limits<std::int16_t>::min();
            hi = std::numeric_limits<std::uint16_t>::max();
            break;
        case GroupType::Int32:
            lo = std::numeric_limits<std::int32_t>::min();
            hi = std::numeric_limits<std::uint32_t>::max();
            break;
        default:
            break;
    }
    if (v < lo || v > hi)
        throw DxfError(line, "group code " + std::to_string(code) + ": the integer " + std::to_string(v) +
                                 " is out of range");
    return v;
}

bool Group::asBool() const { return asInt() != 0; }

std::uint64_t Group::asHandle() const {
    std::string_view s = trimBlanks(value);
    std::uint64_t h = 0;
    if (s.size() > 16 || !parseAll(s, h, 16)) notA(*this, "a hexadecimal handle");
    return h;
}

std::string Group::asString() const {
    static const CodePage utf8 = CodePage::utf8();
    std::string out;
    (codePage ? *codePage : utf8).decodeText(value, out);
    return out;
}

GroupReader GroupReader::openFile(const std::filesystem::path& path, ReaderLimits limits) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw DxfError(0, "cannot open '" + path.string() + "': " + std::strerror(errno));
    return GroupReader(limits, fd, path, {});
}

GroupReader GroupReader::fromMemory(std::string_view data, ReaderLimits limits) {
    return GroupReader(limits, -1, {}, data);
}

GroupReader::GroupReader(ReaderLimits limits, int fd, std::filesystem::path path, std::string_view data)
    : limits_(limits), fd_(fd), path_(std::move(path)), buf_(data.data()), end_(data.size()),
      size_(data.size()), eof_(fd < 0) {
    if (fd_ < 0) {
        checkStart();
        return;
    }
    try {
        struct stat st {};
        if (::fstat(fd_, &st) == 0) {
            if (S_ISDIR(st.st_mode)) throw DxfError(0, "cannot open '" + path_.string() + "': it is a folder");
            if (S_ISREG(st.st_mode)) size_ = static_cast<std::uint64_t>(st.st_size);
        }
        ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
        // No more than a small file needs, and room for the signature checks whatever was asked.
        std::size_t wanted = limits_.bufferSize;
        if (size_ > 0 && size_ < wanted) wanted = static_cast<std::size_t>(size_) + 1;
        capacity_ = std::max<std::size_t>(wanted, 64);
        storage_ = std::make_unique_for_overwrite<char[]>(capacity_);
        buf_ = storage_.get();
        while (end_ < 32 && !eof_) fill();
        checkStart();
    } catch (...) {
        ::close(fd_);
        throw;
    }
}

GroupReader::~GroupReader() {
    if (fd_ >= 0) ::close(fd_);
}

void GroupReader::checkStart() {
    std::string_view head(buf_, end_);
    if (head.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    if (head.substr(pos_).starts_with("AutoCAD Binary DXF"))
        throw DxfError(1, "this is a binary DXF file, which cannot be read yet; save the drawing as ASCII DXF");
}

void GroupReader::fill() {
    std::size_t pending = end_ - pos_;
    if (pos_ > 0) {
        std::memmove(storage_.get(), buf_ + pos_, pending);
        bufferStart_ += pos_;
        pos_ = 0;
        end_ = pending;
    }
    if (end_ == capacity_) {
        // A line longer than the buffer: grow, up to the longest line allowed.
        std::size_t grown = std::min(capacity_ * 2, limits_.maxLine + 2);
        auto bigger = std::make_unique_for_overwrite<char[]>(grown);
        std::memcpy(bigger.get(), storage_.get(), end_);
        storage_ = std::move(bigger);
        buf_ = storage_.get();
        capacity_ = grown;
    }
    ssize_t n;
    do n = ::read(fd_, storage_.get() + end_, capacity_ - end_);
    while (n < 0 && errno == EINTR);
    if (n < 0) throw DxfError(line_ + 1, "cannot read '" + path_.string() + "': " + std::strerror(errno));
    if (n == 0) eof_ = true;
    else end_ += static_cast<std::size_t>(n);
}

// Most lines end within the buffer: found in one scan.
std::string_view GroupReader::readLine() {
    const char* p = buf_ + pos_;
    const std::size_t avail = end_ - pos_;
    std::size_t len = findLineEnd(p, avail);
    if (len >= avail || p[len] != '\n' || len > limits_.maxLine) return readLineSlowly();
    pos_ += len + 1;
    ++line_;
    if (len > 0 && p[len - 1] == '\r') --len;
    return std::string_view(p, len);
}

int GroupReader::quickCode() {
    // With 16 bytes at hand, the at most 8 looked at need no bounds checks.
    if (end_ - pos_ < 16) return kNoCode;
    const char* p = buf_ + pos_;
    auto digit = [](char c) { return static_cast<unsigned>(c - '0') < 10; };
    // Codes right-aligned in three columns, as most writers put them: "  0", " 10", "100".
    if (p[3] == '\n' && digit(p[2])) {
        int v = p[2] - '0';
        if (digit(p[1])) {
            v += (p[1] - '0') * 10;
            if (digit(p[0])) v += (p[0] - '0') * 100;
            else if (p[0] != ' ') return kNoCode;
        } else if (p[1] != ' ' || p[0] != ' ') {
            return kNoCode;
        }
        pos_ += 4;
        ++line_;
        return v;
    }
    int i = 0;
    while (i < 4 && p[i] == ' ') ++i;
    const bool negative = p[i] == '-';
    if (negative) ++i;
    const int first = i;
    int v = 0;
    while (i < first + 4 && static_cast<unsigned>(p[i] - '0') < 10) v = v * 10 + (p[i++] - '0');
    if (i == first) return kNoCode;
    if (p[i] == '\r') ++i;
    if (p[i] != '\n') return kNoCode;
    const int code = negative ? -v : v;
    if (code < kMinGroupCode || code > kMaxGroupCode) return kNoCode;
    pos_ += static_cast<std::size_t>(i + 1);
    ++line_;
    return code;
}

std::string_view GroupReader::readLineSlowly() {
    std::size_t scanned = 0;
    for (;;) {
        const char* p = buf_ + pos_;
        std::size_t avail = end_ - pos_;
        std::size_t len = scanned + findLineEnd(p + scanned, avail - scanned);
        if (len < avail && p[len] == '\0')
            throw DxfError(line_ + 1, "NUL byte in the line: the file is damaged or not a DXF text file");
        if (len > limits_.maxLine)
            throw DxfError(line_ + 1, "the line is longer than " + std::to_string(limits_.maxLine) +
                                          " bytes: the file is damaged or not a DXF file");
        bool nl = len < avail;
        if (nl || eof_) {
            if (!nl && avail == 0) return {};
            pos_ += nl ? len + 1 : len;
            ++line_;
            if (len > 0 && p[len - 1] == '\r') --len;
            return std::string_view(p, len);
        }
        scanned = avail;
        fill();
    }
}

bool GroupReader::next(Group& group) {
    lastFromAhead_ = aheadPos_ < ahead_.size();
    if (lastFromAhead_) {
        group = ahead_[aheadPos_++];
        return true;
    }
    if (hasPushed_) {
        group = pushed_;
        hasPushed_ = false;
        return true;
    }
    int code = quickCode();
    if (code == kNoCode) {
        std::string_view codeLine = readLine();
        if (codeLine.data() == nullptr) return false;
        if (!parseCode(codeLine, code)) throw DxfError(line_, "expected a group code, found " + quoted(codeLine));
        if (code < kMinGroupCode || code > kMaxGroupCode)
            throw DxfError(line_, "group code " + std::to_string(code) + " is out of range");
    }
    const long codeLineNo = line_;
    std::string_view value = readLine();
    if (value.data() == nullptr)
        throw DxfError(codeLineNo, "group code " + std::to_string(code) + " has no value: the file ends early");
    group.code = code;
    group.value = value;
    group.line = line_;
    group.codePage = &codePage_;
    return true;
}

void GroupReader::pushBack(const Group& group) {
    if (lastFromAhead_) {
        --aheadPos_;
        lastFromAhead_ = false;
        return;
    }
    if (hasPushed_) throw std::logic_error("GroupReader::pushBack: a group is already pushed back");
    pushed_ = group;
    hasPushed_ = true;
}

std::vector<Group>& GroupReader::lookAhead() {
    // Groups still waiting from an earlier look come first.
    std::vector<Group> groups(ahead_.begin() + static_cast<std::ptrdiff_t>(aheadPos_), ahead_.end());
    std::vector<std::string> text;
    text.reserve(groups.size());
    for (const Group& g : groups) text.emplace_back(g.value);
    ahead_.clear();
    aheadPos_ = 0;
    lastFromAhead_ = false;
    Group g;
    while (next(g)) {
        if (g.code == 0) {
            pushBack(g);
            break;
        }
        groups.push_back(g);
        text.emplace_back(g.value);
    }
    aheadText_ = std::move(text);
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i].value = aheadText_[i];
    ahead_ = std::move(groups);
    return ahead_;
}

}  // namespace zk::dxf
