#pragma once
// Colours are math types; this path stays for code that includes them from the render folder.
#include "engine/math/Color.h"
