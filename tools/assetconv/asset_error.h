// The converter reports a broken asset as every tool does: the rule that
// failed and what was found, so the build message names both.
#pragma once

#include "tool_files.h"

namespace assetconv {

using AssetError = toolfiles::ToolError;

}  // namespace assetconv
