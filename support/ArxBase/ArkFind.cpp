/*
 * Lists the regular files of one folder that match a wildcard, in sorted order, and finds the
 * position of an id in an id array.
 */
#include "ArxBase/ArkFind.h"
#include <fnmatch.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include "base/Utf.h"
#include "win/FileApi.h"

ZK_SUPPORT_CLASS_DEFINE(ArkFind)

int ArkFind::Arx_FindFile(const CString& folder, const CString& pattern, CStringArray& names) {
    names.RemoveAll();
    const std::string dir = zk::win::localPath(folder);
    const std::string glob = zk::wideToUtf8(pattern.str());
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir.empty() ? "." : dir, ec), end; !ec && it != end;
         it.increment(ec)) {
        // A separate error code lets an entry that cannot be examined be skipped without ending
        // the scan.
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc)) continue;
        const std::string name = it->path().filename().string();
        // Case is ignored and a leading dot must be spelled out, so *.dwg passes A.DWG but not
        // .a.dwg.
        if (fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0) found.push_back(name);
    }
    // Directory order is unspecified, hence the sort; it compares bytes, so B.dwg comes before
    // a.dwg.
    std::sort(found.begin(), found.end());
    for (const std::string& name : found) names.Add(CString(zk::utf8ToWide(name)));
    return static_cast<int>(found.size());
}

int ArkFind::Arx_FindIdInIdArr(AcDbObjectId id, const AcDbObjectIdArray& ids) {
    for (int i = 0; i < ids.length(); ++i) {
        if (ids[i] == id) return i;
    }
    return -1;
}
