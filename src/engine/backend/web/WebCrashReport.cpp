// The browser's program has no fatal signals: a trap ends it with a JavaScript exception,
// which the console shows with its stack. So nothing is caught and no report is left.
#include "engine/device/CrashReport.h"

namespace engine {

void CrashReport::Install(const std::string&, const std::string&) {}

std::string CrashReport::TakeLast(const std::string&) { return ""; }

}  // namespace engine
