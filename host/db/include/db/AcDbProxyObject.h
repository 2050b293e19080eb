// Forwarding header: the class lives in db/proxies/.
#pragma once
#include "db/proxies/AcDbProxyObject.h"
