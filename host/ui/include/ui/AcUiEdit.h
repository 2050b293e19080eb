// The host's edit boxes. CAcUiNumericEdit is the box the host uses for numbers; with no range
// set it takes whatever is typed, and the dialog reads its text.
#pragma once
#include "win/mfc/CEdit.h"

class CAcUiEdit : public CEdit {
public:
    CAcUiEdit() = default;
};

class CAcUiNumericEdit : public CAcUiEdit {
public:
    CAcUiNumericEdit() = default;
};
