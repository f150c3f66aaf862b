#pragma once
// The same lazy single-instance pattern as ClassSingleton, kept as its own base for plain classes
// that want the generic name.

namespace Core {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

}  // namespace Core
