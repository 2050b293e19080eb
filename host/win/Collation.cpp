#include "win/Collation.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <memory>
#include <string_view>

#include "base/Utf.h"

namespace zk::win {

namespace {

struct CollatorClose {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// One collator of the user's locale for the process; null when ICU has none.
const UCollator* userCollator() {
    static const std::unique_ptr<UCollator, CollatorClose> collator = [] {
        // Without a locale (C, POSIX) ICU's default is "en_US_POSIX", which orders by character
        // code: the root collation orders as users expect instead.
        const std::string_view locale = uloc_getDefault();
        UErrorCode status = U_ZERO_ERROR;
        UCollator* c = ucol_open(locale == "en_US_POSIX" ? "" : locale.data(), &status);
        if (U_FAILURE(status)) {
            if (c != nullptr) ucol_close(c);
            c = nullptr;
        }
        return std::unique_ptr<UCollator, CollatorClose>(c);
    }();
    return collator.get();
}

}  // namespace

int collate(std::wstring_view a, std::wstring_view b) {
    const UCollator* collator = userCollator();
    if (collator == nullptr) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    const std::string ua = zk::wideToUtf8(a), ub = zk::wideToUtf8(b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = ucol_strcollUTF8(collator, ua.data(), static_cast<int32_t>(ua.size()), ub.data(),
                                                     static_cast<int32_t>(ub.size()), &status);
    if (U_FAILURE(status)) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return result == UCOL_LESS ? -1 : (result == UCOL_EQUAL ? 0 : 1);
}

}  // namespace zk::win
