#pragma once
// The file the attribution stand-in writes (shared by the service and its revenue connector).
#include "platform/services/json_lines_file.hpp"

namespace lt::platform {

const JsonLinesFile& AttributionRecords();

}  // namespace lt::platform
