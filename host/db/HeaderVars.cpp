/*
 * Keeps header variables as named lists of groups whose values are text, and converts to numbers
 * or points only when asked. Names match whatever their case and with or without the leading
 * dollar sign. The setters build groups and pass them to set, which keeps one entry for each name;
 * the getters look up through find and leave the caller's value alone when they return false.
 */
#include "db/HeaderVars.h"
#include <algorithm>
#include <cctype>
#include <charconv>
#include "base/Utf.h"

namespace zk::db {

// Gives the one spelling under which names are stored: "ltscale" and "$LtScale" both become
// "$LTSCALE".
std::string HeaderVars::normalize(std::string_view name) {
    std::string out;
    if (name.empty() || name[0] != '$') out.push_back('$');
    // toupper is undefined for negative values, so a char above 127 must pass through unsigned
    // char first.
    for (char c : name) out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

namespace {

// Whether a stored (normalized) name is the name asked for, as normalize would spell it.
bool isNamed(const std::string& stored, std::string_view name) {
    // Compares in place, so a lookup builds no string. It must follow the same rules as normalize,
    // or set would add a second entry for a name already there.
    std::string_view rest(stored);
    if (name.empty() || name[0] != '$') {
        if (rest.empty() || rest[0] != '$') return false;
        rest.remove_prefix(1);
    }
    if (rest.size() != name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (rest[i] != static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])))) return false;
    return true;
}

}  // namespace

// The result points into m_vars: don't hold it across a set or remove.
const HeaderVar* HeaderVars::find(std::string_view name) const {
    for (const auto& v : m_vars)
        if (isNamed(v.name, name)) return &v;
    return nullptr;
}

HeaderVar& HeaderVars::set(std::string_view name, std::vector<KeptGroup> groups) {
    for (auto& v : m_vars)
        if (isNamed(v.name, name)) {
            // Replacing the groups in place keeps the variable's position in the list.
            v.groups = std::move(groups);
            return v;
        }
    m_vars.push_back({normalize(name), std::move(groups)});
    return m_vars.back();
}

void HeaderVars::remove(std::string_view name) {
    m_vars.erase(std::remove_if(m_vars.begin(), m_vars.end(), [&](const HeaderVar& v) { return isNamed(v.name, name); }),
                 m_vars.end());
}

static bool parseDouble(const std::string& s, double& out) {
    // from_chars doesn't skip blanks itself. The string's terminating null ends the loop when
    // there is nothing but spaces.
    const char* b = s.data();
    while (*b == ' ') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), out);
    // Text after the number is ignored, so "12 mm" reads as 12. On failure out keeps its value.
    return r.ec == std::errc();
}

bool HeaderVars::getInt(std::string_view name, long long& out) const {
    const HeaderVar* v = find(name);
    if (v == nullptr || v->groups.empty()) return false;
    // Reading through a double accepts "1.0" as an integer as well; a fraction is cut toward zero,
    // so "2.9" gives 2.
    double d = 0;
    if (!parseDouble(v->groups[0].text, d)) return false;
    out = static_cast<long long>(d);
    return true;
}

bool HeaderVars::getReal(std::string_view name, double& out) const {
    const HeaderVar* v = find(name);
    return v != nullptr && !v->groups.empty() && parseDouble(v->groups[0].text, out);
}

bool HeaderVars::getText(std::string_view name, std::string& out) const {
    const HeaderVar* v = find(name);
    if (v == nullptr || v->groups.empty()) return false;
    out = v->groups[0].text;
    return true;
}

bool HeaderVars::getPoint(std::string_view name, AcGePoint3d& out) const {
    const HeaderVar* v = find(name);
    if (v == nullptr) return false;
    AcGePoint3d p;
    bool any = false;
    for (const auto& g : v->groups) {
        double d = 0;
        if (!parseDouble(g.text, d)) continue;
        // The tens digit picks the axis: code 21 gives 2, which is y, and 210 gives 1, which is x.
        // Groups with other codes are passed over.
        int axis = (g.code % 100) / 10;  // 10/20/30 and 11/21/31 ...
        if (axis >= 1 && axis <= 3) {
            p[axis - 1] = d;
            any = true;
        }
    }
    // One coordinate is enough for success; those not found keep the values p began with.
    if (any) out = p;
    return any;
}

static std::string formatDouble(double v) {
    char buf[64];
    // to_chars writes the shortest text that reads back as the same double, which fits the buffer
    // easily.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    // Marks whole numbers as reals: 5 becomes "5.0", while "1e+20" stays. The n in the set keeps
    // "inf" and "nan" from getting a suffix.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

void HeaderVars::setInt(std::string_view name, int code, long long v) { set(name, {{code, std::to_string(v)}}); }
void HeaderVars::setReal(std::string_view name, int code, double v) { set(name, {{code, formatDouble(v)}}); }
void HeaderVars::setText(std::string_view name, int code, std::string_view utf8) {
    // Commands set the current layer or style to what it already is, over and over.
    if (const HeaderVar* v = find(name); v && v->groups.size() == 1 && v->groups[0].code == code && v->groups[0].text == utf8)
        return;
    set(name, {{code, std::string(utf8)}});
}
void HeaderVars::setPoint(std::string_view name, int code, const AcGePoint3d& p, bool is3d) {
    // Codes go up by ten for each axis, 10, 20 and 30 for a start of 10, which is how getPoint
    // tells them apart.
    std::vector<KeptGroup> g{{code, formatDouble(p.x)}, {code + 10, formatDouble(p.y)}};
    if (is3d) g.push_back({code + 20, formatDouble(p.z)});
    set(name, std::move(g));
}

}  // namespace zk::db
