// The drawing's header variables ($ACADVER, $USERI3, $CLAYER, ...) as groups, in file order.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "db/AcDbObject.h"
#include "ge/AcGePoint3d.h"

namespace zk::db {

struct HeaderVar {
    std::string name;  // with the leading '$', upper case
    std::vector<KeptGroup> groups;
};

class HeaderVars {
public:
    // Names compare without regard to case; the '$' may be left out.
    const HeaderVar* find(std::string_view name) const;
    HeaderVar& set(std::string_view name, std::vector<KeptGroup> groups);
    void remove(std::string_view name);
    const std::vector<HeaderVar>& all() const { return m_vars; }
    void clear() { m_vars.clear(); }

    bool getInt(std::string_view name, long long& out) const;
    bool getReal(std::string_view name, double& out) const;
    bool getText(std::string_view name, std::string& out) const;
    bool getPoint(std::string_view name, AcGePoint3d& out) const;
    void setInt(std::string_view name, int code, long long v);
    void setReal(std::string_view name, int code, double v);
    void setText(std::string_view name, int code, std::string_view utf8);
    void setPoint(std::string_view name, int code, const AcGePoint3d& p, bool is3d = true);

    static std::string normalize(std::string_view name);

private:
    std::vector<HeaderVar> m_vars;
};

}  // namespace zk::db
