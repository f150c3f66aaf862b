#pragma once
// The engine's encrypted preference file: "SecurePrefs.dat" in the persistent data folder, sealed
// with the installation's key in "SecurePrefs.key". Changes reach the file only on Save().
#include "engine/storage/PreferenceStore.h"

namespace engine {

class SecurePrefs {
public:
    /// The process-wide store, made on first use in the data folder then in force.
    static PreferenceStore& Store();
    /// Forgets the store, unsaved changes included; the next use reads the files again.
    static void Reload();
};

}  // namespace engine
