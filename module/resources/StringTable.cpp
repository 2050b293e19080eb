// The module's string table.
#include "module/resources/resource.h"
#include "win/mfc/ImageResources.h"

namespace {

const zk::win::StringResource kStrings[] = {
    {IDS_PROJNAME, L"Zelkova"},
};

const zk::win::StringTableRegistration kStringTable(kStrings);

}  // namespace
