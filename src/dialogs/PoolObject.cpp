/*
 * Locks the weak handle before reading it, so an expired one yields nullptr.
 */
#include "dialogs/PoolObject.h"

namespace jigsaw {

ObjectPool* PoolObject::pool() const {
    const auto handle = pool_.lock();
    return handle ? *handle : nullptr;
}

}  // namespace jigsaw
