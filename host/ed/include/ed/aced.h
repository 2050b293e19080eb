// The editor interface in one include.
#pragma once
#include "ed/AcEdCommandStack.h"
#include "ed/AcEdJig.h"
#include "ed/AcedCommand.h"
#include "ed/AcedDrag.h"
#include "ed/AcedPrompts.h"
#include "ed/AcedSelection.h"
#include "ed/AcedStatusBar.h"
#include "ed/AcedSysVars.h"
#include "ed/AcedUcs.h"
#include "ed/AcedView.h"
#include "ed/AcutPrintf.h"
#include "ed/Editor.h"
