// Resource ids of the module.
#pragma once

#define IDS_PROJNAME 100

// The polyline annotation dialog (DimPLineCoord).
#define IDD_DIMPLINECOORD 228
#define IDC_TEXT_HEIGHT 201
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
