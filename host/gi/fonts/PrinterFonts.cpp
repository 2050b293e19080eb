// The default printer's device fonts through CUPS: the fonts its PPD lists.
#include <cups/cups.h>
#include <cups/ppd.h>
#include <unistd.h>

#include <algorithm>

#include "base/Utf.h"
#include "gi/fonts/FontFamilies.h"

// The PPD interface is the one CUPS has for the fonts a printer holds.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace zk::gi {

std::vector<std::wstring> ppdFontFamilies(const std::string& ppdPath) {
    std::vector<std::wstring> families;
    ppd_file_t* ppd = ppdOpenFile(ppdPath.c_str());
    if (ppd == nullptr) return families;
    for (int i = 0; i < ppd->num_fonts; ++i) {
        const std::string font = ppd->fonts[i] != nullptr ? ppd->fonts[i] : "";
        const std::wstring family = zk::utf8ToWide(font.substr(0, font.find('-')));
        if (!family.empty() && std::find(families.begin(), families.end(), family) == families.end())
            families.push_back(family);
    }
    ppdClose(ppd);
    return families;
}

bool defaultPrinterFontFamilies(std::vector<std::wstring>& families) {
    families.clear();
    cups_dest_t* printer = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (printer == nullptr) return false;
    const char* ppdPath = cupsGetPPD2(CUPS_HTTP_DEFAULT, printer->name);
    if (ppdPath != nullptr) {
        const std::string copy = ppdPath;  // a temporary file of our own
        families = ppdFontFamilies(copy);
        unlink(copy.c_str());
    }
    cupsFreeDests(1, printer);
    return true;
}

}  // namespace zk::gi
