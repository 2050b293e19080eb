// Records kept in the drawing's named-object dictionary.
#pragma once
#include "ArxBase/SupportClass.h"
#include "db/AdsCodes.h"
#include "win/CString.h"

class ArxDistionary {
    ZK_SUPPORT_CLASS_MEMBERS(ArxDistionary)

    // The data of the extended record `key` in the dictionary `dictionary` of the named-object
    // dictionary: nonzero with a copy of its item chain (release it with acutRelRb), else 0
    // and a null list.
    static int Arx_ReadNamedObjDict(const CString& dictionary, const CString& key, resbuf*& list);
};
