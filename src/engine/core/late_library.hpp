#pragma once

#include <string>

namespace engine {

/// A library of the game's own that is loaded when it is first needed, from beside the engine's, so that a start
/// does not wait for the large libraries that it links. It stays loaded.
class LateLibrary {
public:
    /// Throws, with the loader's reason, when the library cannot be loaded.
    explicit LateLibrary(const std::string& name);

    /// Throws when the library has no such function.
    template <typename Function>
    Function* function(const char* name) const {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    std::string name_;
    void* handle_;
};

} // namespace engine
