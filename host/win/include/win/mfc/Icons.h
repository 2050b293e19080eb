// Icons: headless, an icon is its name; a showing back end draws it.
#pragma once
#include <string>

#include "win/mfc/WinMessages.h"

namespace zk::win {
struct IconObject {
    std::wstring name;
};
}  // namespace zk::win
