// Registration of the host's database classes, so that files and copies can make them by name.
#pragma once

namespace zk::db {
// Registers every host class once; safe to call again.
void registerHostClasses();
// The groups of classes, each registered by the files that define them.
void registerCurveClasses();
void registerOtherEntityClasses();
void registerTableClasses();
void registerProxyClasses();
}  // namespace zk::db
