// Marks what the module exports to the host and to the other programs of the suite.
#pragma once

#define ZK_MODULE_EXPORT __attribute__((visibility("default")))
