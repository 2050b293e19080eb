/*
 * Reads survey points from comma-separated text. The bytes are taken as UTF-8 when valid and
 * otherwise decoded as GBK, then split into lines, and each line is cut into trimmed fields. The
 * first line that is not blank may be a header that sets which column holds what; otherwise a
 * fixed order applies. A line that gives no point is recorded with its number and the reason, and
 * parsing goes on. Reading a file fails when it cannot be read or holds no usable point.
 */
#include "Survey/PointFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "base/Blanks.h"
#include "base/Utf.h"
#include "dxf/CodePage.h"

namespace {

// A field trimmed, without the quotes around it.
std::string_view field(std::string_view s) {
    s = zk::trimBlanks(s);
    // The size test keeps a lone quote from counting as a pair.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = zk::trimBlanks(s.substr(1, s.size() - 2));
    return s;
}

// The fields of a line, split at ASCII and full-width commas, trimmed.
std::vector<std::string_view> fields(std::string_view line) {
    static constexpr std::string_view kWideComma = "\xEF\xBC\x8C";  // ，
    std::vector<std::string_view> out;
    size_t start = 0, i = 0;
    while (i < line.size()) {
        // The full-width comma is 3 bytes in UTF-8, so i must skip 1 or 3. A comma inside quotes
        // splits as well.
        const size_t width = line[i] == ',' ? 1 : line.compare(i, kWideComma.size(), kWideComma) == 0 ? kWideComma.size() : 0;
        if (width == 0) {
            ++i;
            continue;
        }
        out.push_back(field(line.substr(start, i - start)));
        i += width;
        start = i;
    }
    // The rest after the last comma is a field even if empty, so a,b, gives three.
    out.push_back(field(line.substr(start)));
    return out;
}

std::optional<double> number(std::string_view s) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0.0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be consumed, so 12.5m is refused, as are inf and nan.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Which field holds which value; -1 for none.
struct Columns {
    // The order without a header: name, code, east, north, height. Four fields are enough, which
    // makes the height optional.
    int name = 0, code = 1, east = 2, north = 3, height = 4;
    size_t required = 4;  // fields a line must have
};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool oneOf(const std::string& s, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (s == n) return true;
    return false;
}

// The columns a header line names, when it names a point's name, east and north.
std::optional<Columns> headerColumns(const std::vector<std::string_view>& names) {
    Columns c{-1, -1, -1, -1, -1, 0};
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = lower(names[i]);
        int* column = nullptr;
        // Chinese headers say east and north; English x is east and y north.
        if (n.find("东") != std::string::npos) column = &c.east;
        else if (n.find("北") != std::string::npos) column = &c.north;
        else if (oneOf(n, {"点名", "点号", "名称", "点名称", "name", "point", "id", "pt"})) column = &c.name;
        else if (oneOf(n, {"编码", "代码", "属性", "code"})) column = &c.code;
        else if (oneOf(n, {"x", "e", "east", "easting"})) column = &c.east;
        else if (oneOf(n, {"y", "n", "north", "northing"})) column = &c.north;
        else if (oneOf(n, {"h", "z", "高程", "elevation", "height", "elev"})) column = &c.height;
        // The first column with a matching name wins; later ones are ignored.
        if (column != nullptr && *column < 0) *column = static_cast<int>(i);
    }
    // Without all three the line is no header and is read as a point.
    if (c.name < 0 || c.east < 0 || c.north < 0) return std::nullopt;
    // For name,x,y,h the largest needed index is 2, so 3 fields are required; code stays -1 and
    // reads as empty.
    c.required = static_cast<size_t>(std::max({c.name, c.east, c.north})) + 1;
    return c;
}

std::string_view at(const std::vector<std::string_view>& f, int column) {
    return column >= 0 && static_cast<size_t>(column) < f.size() ? f[static_cast<size_t>(column)] : std::string_view();
}

// The point of a line, or the reason it holds none.
std::optional<SurveyPoint> pointOf(const std::vector<std::string_view>& f, const Columns& c, std::string& why) {
    if (f.size() < c.required) {
        why = "字段不足";
        return std::nullopt;
    }
    SurveyPoint p;
    p.name = at(f, c.name);
    p.code = at(f, c.code);
    if (p.name.empty()) {
        why = "缺少点名";
        return std::nullopt;
    }
    const auto east = number(at(f, c.east)), north = number(at(f, c.north));
    if (!east || !north) {
        why = "坐标不是数字";
        return std::nullopt;
    }
    p.east = *east;
    p.north = *north;
    const std::string_view h = at(f, c.height);
    // An empty height is allowed and leaves hasHeight alone, but text that is no number rejects
    // the line.
    if (!h.empty()) {
        const auto height = number(h);
        if (!height) {
            why = "高程不是数字";
            return std::nullopt;
        }
        p.height = *height;
        p.hasHeight = true;
    }
    return p;
}

}  // namespace

PointFileContents parsePointFile(std::string_view bytes) {
    PointFileContents out;
    // A byte order mark would otherwise stick to the first field and spoil the header match.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // The fields are views into this text, so it must stay unchanged while lines are parsed.
    std::string text;
    if (zk::isValidUtf8(bytes)) {
        text = bytes;
    } else {
        out.gbk = true;
        zk::dxf::CodePage("ANSI_936").decode(bytes, text);
    }
    Columns columns;
    bool first = true;
    int lineNumber = 0;
    // The last line may lack a line break: end is then the text's size, and end + 1 stops the
    // loop.
    for (size_t pos = 0; pos <= text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = zk::trimBlanks(std::string_view(text).substr(pos, end - pos));
        // Counted before blank lines are skipped, so the numbers match the file.
        ++lineNumber;
        pos = end + 1;
        if (line.empty()) continue;
        const auto f = fields(line);
        if (first) {
            first = false;
            if (auto header = headerColumns(f)) {
                columns = *header;
                out.header = true;
                continue;
            }
        }
        std::string why;
        if (auto point = pointOf(f, columns, why)) {
            point->line = lineNumber;
            out.points.push_back(std::move(*point));
        } else {
            out.problems.push_back({lineNumber, why});
        }
    }
    return out;
}

bool readPointFile(const std::string& path, PointFileContents& contents, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "无法读取点文件 " + path;
        return false;
    }
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        in.setstate(std::ios::badbit);  // a folder, or a read error of the device
    }
    if (in.bad()) {
        error = "无法读取点文件 " + path;
        return false;
    }
    // Replaced even when the call then fails for want of points, so the problems found stay
    // available to the caller.
    contents = parsePointFile(bytes);
    if (contents.points.empty()) {
        error = "点文件 " + path + " 中没有可用的点";
        return false;
    }
    return true;
}
