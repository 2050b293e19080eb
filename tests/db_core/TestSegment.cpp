/*
 * Supplies the runtime class data that TestSegment declares, with AcDbEntity as its parent.
 */
#include "TestSegment.h"

ACRX_DEFINE_HOST_CLASS(TestSegment, AcDbEntity, L"ZK_TEST_SEGMENT", ACRX_HOST_CTOR(TestSegment))
