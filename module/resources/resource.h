// Resource ids of the module.
#pragma once

#define IDS_PROJNAME 100

// The parameter dialog (COORDPARASET).
#define IDD_DIMSET 200
#define IDC_TEXT_HEIGHT 201
#define IDC_COLOR 204
#define IDC_LINE_WEIGHT 205
#define IDC_SEPARATOR 206
#define IDC_DECIMALS 209
#define IDC_FONT 222
#define IDC_APPLY 224
#define IDC_SURVEY_SYSTEM 233
#define IDC_QUADRANT_SYSTEM 234
#define IDC_NO_LETTERS 235
#define IDC_METRE_UNIT 256
#define IDC_MILLIMETRE_UNIT 257

// The coordinate edit dialog (EDITDIM).
#define IDD_EDITCOORD 203
#define IDC_UPPER_TEXT 207
#define IDC_LOWER_TEXT 210

// The font list's icons: a printer and the TrueType mark, 15 x 12 pixels each.
#define IDB_FONTTYPES 215

// The red-line coordinate table (tszRedLCoordTable).
#define IDD_REDLCOORDTABLE 227
#define IDC_REDLINE_GRID 237
#define IDC_REDLINE_LOCATE 239
#define IDC_REDLINE_EXPORT 718
#define IDC_REDLINE_DRAW 719
#define IDC_REDLINE_TEXT_HEIGHT 720
#define IDC_REDLINE_ROWS 721
