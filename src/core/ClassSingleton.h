#pragma once
// Lazy single instance of a plain (non-scene) class: made on first use, kept for the process.

namespace Core {

template <typename T>
class ClassSingleton {
public:
    /// The one instance, built with T's parameterless constructor on first access.
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    ClassSingleton() = default;
    ~ClassSingleton() = default;
};

}  // namespace Core
