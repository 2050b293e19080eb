// The part drawing's file: its folder, its numbered name, and its safe replacement.
#pragma once
#include <string>
#include "win/CString.h"

class AcDbDatabase;

// "<name>-局部地形<number>.dxf": name is the drawing's file name without folder (cut at either
// separator) and extension; a drawing without a name gives "未命名".
CString partDrawingName(const CString& drawingPath, int number);
// The folder the part drawing goes to, ending in "/": the installation folder's "Temp/" (made
// when missing), else the drawing's own folder, else the working folder.
CString partDrawingFolder(const CString& drawingPath);
// The running number kept in USERI3: the number of this extraction (1 for 0 or less), and the
// value USERI3 takes after it (it stays within 16 bits and never wraps).
int partNumber(int useri3);
int nextPartNumber(int number);
// Writes the drawing to path: to a new file beside it first, then renamed over it (a symbolic
// link there is replaced, not followed). On failure the file that was there stays, nothing
// half-written is left, and error says why.
bool savePartDrawing(AcDbDatabase* db, const std::string& path, std::string& error);
