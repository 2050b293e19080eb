// The compiled resources of the loaded images (the host executable, each module), found by the
// image's instance handle as the platform finds the resources of a DLL.
#pragma once
#include <span>
#include <string>
#include "win/WinTypes.h"

namespace zk::win {

struct StringResource {
    UINT id;
    const wchar_t* text;
};

// The instance handle of the image (executable or shared object) that holds the address;
// null for an address outside every image.
HINSTANCE instanceOf(const void* address);

// Adds a string table to the resources of the image that holds it, for the life of the object
// (a static object of the module, so the table goes when the module is unloaded).
class StringTableRegistration {
public:
    explicit StringTableRegistration(std::span<const StringResource> table);
    ~StringTableRegistration();
    StringTableRegistration(const StringTableRegistration&) = delete;
    StringTableRegistration& operator=(const StringTableRegistration&) = delete;

private:
    HINSTANCE m_instance;
    std::span<const StringResource> m_table;
};

// The text of string id among the resources of the image, or false when it has none.
bool findStringResource(HINSTANCE instance, UINT id, std::wstring& text);

}  // namespace zk::win
