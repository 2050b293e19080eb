// Finding files in a folder and ids in a list.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AcDbObjectId.h"
#include "win/CString.h"
#include "win/CStringArray.h"

class ArkFind {
    ZK_SUPPORT_CLASS_MEMBERS(ArkFind)

    // The bare names of the files in the folder ("/" or "\" separators, with or without one
    // at the end) that match the wildcard pattern ("*", "?", "[...]"; case does not matter),
    // sorted. The array is emptied first; returns the number found (0 also when the folder
    // cannot be read).
    static int Arx_FindFile(const CString& folder, const CString& pattern, CStringArray& names);
    // Index of the id in the list, or -1.
    static int Arx_FindIdInIdArr(AcDbObjectId id, const AcDbObjectIdArray& ids);
};
