// The suite's extended-data vocabulary: the application names under which the programs of the
// land-consolidation suite mark their entities, and the field names of each record. Every
// program uses these texts; the module exports them (the list is SuiteVocabulary.def).
// A record is the application name (group 1001) followed by pairs of items, a field name and its
// value, each text; field names compare without regard to case.
#pragma once
#include "module/frame/ModuleExport.h"

// Each class holds its texts as exported static members.
#define ZK_SUITE_CLASS(cls) \
    class ZK_MODULE_EXPORT cls { \
    public:
#define ZK_SUITE_TEXT(cls, member, text) static const wchar_t* const member;
#define ZK_SUITE_END(cls) \
    cls& operator=(const cls&); \
    };
#include "module/frame/SuiteVocabulary.def"
#undef ZK_SUITE_CLASS
#undef ZK_SUITE_TEXT
#undef ZK_SUITE_END
