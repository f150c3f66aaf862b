#pragma once
// The generic name for the lazy single-instance pattern; it behaves exactly as ClassSingleton.
#include "core/ClassSingleton.h"

namespace Core {

template <typename T>
using Singleton = ClassSingleton<T>;

}  // namespace Core
