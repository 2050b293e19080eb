/*
 * Defines the SEQEND host class on top of AcDbEntity.
 */
#include "db/entities/AcDbSequenceEnd.h"

ACRX_DEFINE_HOST_CLASS(AcDbSequenceEnd, AcDbEntity, L"SEQEND", ACRX_HOST_CTOR(AcDbSequenceEnd))
