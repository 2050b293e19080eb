/*
 * Defines the static texts and assignment operators that the header declares, by expanding the
 * same list with different macros.
 */
#include "module/frame/SuiteVocabulary.h"

#define ZK_SUITE_CLASS(cls)
#define ZK_SUITE_TEXT(cls, member, text) const wchar_t* const cls::member = text;
#define ZK_SUITE_END(cls) cls& cls::operator=(const cls&) = default;
#include "module/frame/SuiteVocabulary.def"
