/*
 * Works out where a part drawing goes and writes it there. The folder and the file name are
 * computed separately from the current drawing's path and joined by the caller, which is why the
 * folder carries its final separator. The number helpers keep the counter between 1 and its upper
 * limit, and saving goes through a temporary file renamed at the end.
 */
#include "module/extract/PartDrawingFile.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>
#include "base/Utf.h"
#include "db/AcDbDatabase.h"
#include "module/extract/RegionExtraction.h"

namespace fs = std::filesystem;

namespace {
constexpr int kLastPartNumber = 32767;  // USERI3 is a 16-bit integer

std::string reasonFor(const std::string& path, int err) { return "cannot write '" + path + "': " + std::strerror(err); }
}  // namespace

CString partDrawingName(const CString& drawingPath, int number) {
    std::wstring name = drawingPath.GetString();
    const size_t cut = name.find_last_of(L"/\\");
    // The folder goes first, so that a dot in a folder name is not taken for the extension. Only
    // the last dot counts: "plan.v2.dwg" with number 3 gives "plan.v2-局部地形3.dxf".
    if (cut != std::wstring::npos) name.erase(0, cut + 1);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    if (name.empty()) name = L"未命名";
    CString file;
    file.Format(L"%s-局部地形%d.dxf", name.c_str(), number);
    return file;
}

CString partDrawingFolder(const CString& drawingPath) {
    CString install;
    if (readInstallPath(install)) {
        const CString temp = install + L"Temp/";
        std::error_code ec;
        // An existing folder is no error, and a failure is not reported here; it shows when
        // savePartDrawing cannot create its file.
        fs::create_directory(fs::path(zk::wideToUtf8(temp.GetString())), ec);
        return temp;
    }
    const std::wstring path = drawingPath.GetString();
    const size_t cut = path.find_last_of(L"/\\");
    if (cut != std::wstring::npos) return CString(path.substr(0, cut + 1).c_str());
    std::error_code ec;
    std::string here = fs::current_path(ec).string();
    if (here.empty() || here.back() != '/') here += '/';
    return CString(zk::utf8ToWide(here).c_str());
}

int partNumber(int useri3) { return useri3 < 1 ? 1 : useri3; }

// At 32767 the number repeats, so a later extraction can replace the file of that number.
int nextPartNumber(int number) { return number < kLastPartNumber ? number + 1 : kLastPartNumber; }

bool savePartDrawing(AcDbDatabase* db, const std::string& path, std::string& error) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The same folder keeps both names on one file system, which rename needs.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkstemp replaces the X's in place, hence a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // A new file of our own beside the target: nothing else can stand at its name.
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = reasonFor(path, errno);
        return false;
    }
    // The mask can be read only by setting it, so it is put back at once. mkstemp creates the file
    // for its owner alone; with mask 022 the mode becomes 0644.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    const std::string temp(name.data());
    if (db->saveAs(zk::utf8ToWide(temp).c_str()) != Acad::eOk) {
        error = db->lastFileError();
        // The message may name the temporary file; the user should see the requested path.
        if (const size_t at = error.find(temp); at != std::string::npos) error.replace(at, temp.size(), path);
        if (error.empty()) error = reasonFor(path, EIO);
        unlink(temp.c_str());
        return false;
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        // errno is read before unlink, which could overwrite it.
        error = reasonFor(path, errno);
        unlink(temp.c_str());
        return false;
    }
    return true;
}
