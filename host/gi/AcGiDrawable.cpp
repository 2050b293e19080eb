/*
 * Hands AcGiDrawable and its parent AcRxObject to the host class macro.
 */
#include "gi/AcGiDrawable.h"

ACRX_DEFINE_HOST_CLASS(AcGiDrawable, AcRxObject, L"", nullptr)
