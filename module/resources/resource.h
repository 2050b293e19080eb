// Resource ids of the module.
#pragma once

#define IDS_PROJNAME 100
