// The exit statuses of the hosts, the same for the command line and the desktop window.
#pragma once

namespace zk::app {

constexpr int kExitOk = 0;
constexpr int kExitFileError = 1;  // a drawing could not be read or written
constexpr int kExitUsage = 2;
constexpr int kExitInputEnded = 3;  // a script ended while a command still waited for input

}  // namespace zk::app
