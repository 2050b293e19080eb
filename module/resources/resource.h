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

// The coordinate table dialog (DRAWCOORDTABLE).
#define IDD_COORDTABLE 717
#define IDC_TABLE_CAPTION 236
#define IDC_GRID 237
#define IDC_LOCATE 239
#define IDC_REMOVE_ROW 240
#define IDC_X_ASCENDING 241
#define IDC_X_DESCENDING 242
#define IDC_Y_ASCENDING 243
#define IDC_Y_DESCENDING 244
#define IDC_NUMBER_PREFIX 245
#define IDC_NUMBER_SUFFIX 246
#define IDC_MOVE_UP 247
#define IDC_MOVE_DOWN 248
#define IDC_TABLE_FONT 249
#define IDC_TABLE_TEXT_HEIGHT 250
#define IDC_UPPER_FRAME 252
#define IDC_LOWER_FRAME 253
#define IDC_FONT_LABEL 254
#define IDC_HEIGHT_LABEL 255
#define IDC_ANNOTATE_NUMBERS 278
#define IDC_DRAW_TABLE 716

// The number prefix or suffix dialog (CDlgNo).
#define IDD_NUMBER_AFFIX 220
#define IDC_NUMBER_AFFIX 251

// The polyline annotation dialog (DimPLineCoord).
#define IDD_DIMPLINECOORD 228
#define IDC_PLINE_LEADER_DISTANCE 203
#define IDC_PLINE_LEADER_ANGLE 211
#define IDC_PLINE_START_DISTANCE 279
#define IDC_PLINE_INTERVAL 280
#define IDC_PLINE_EQUAL_SPACING 281
#define IDC_PLINE_VERTICES 282

// The region-line annotation dialog (kpxDimRegionLCrood).
#define IDD_REGIONLCROOD 229
#define IDC_REGION_LEADER_ANGLE 722
#define IDC_REGION_LEADER_DISTANCE 723
#define IDC_REGION_TEXT_HEIGHT 724

// The red-line coordinate table (tszRedLCoordTable); its grid and locate button take IDC_GRID
// and IDC_LOCATE.
#define IDD_REDLCOORDTABLE 227
#define IDC_REDLINE_EXPORT 718
#define IDC_REDLINE_DRAW 719
#define IDC_REDLINE_TEXT_HEIGHT 720
#define IDC_REDLINE_ROWS 721
