#pragma once

#include <map>
#include <string>

namespace engine {

/// Code that is delivered apart from the program. Its static methods are found by the names it gives them.
class Module {
public:
    using Method = void (*)();
    /// What a module's `extern "C"` function of the name `describe_symbol` is: it calls `add_method`.
    using Describe = void (*)(Module&);
    static constexpr const char* describe_symbol = "baize_describe_module";

    /// Loads a shared library from bytes that the caller has checked. It stays loaded. Throws when it is none.
    static Module load(std::string_view bytes);

    void add_method(std::string type, std::string name, Method method) {
        methods_[{std::move(type), std::move(name)}] = method;
    }
    Method find_method(const std::string& type, const std::string& name) const;

private:
    std::map<std::pair<std::string, std::string>, Method> methods_;
};

enum class MetadataResult { OK, BAD_IMAGE };

/// Compiled C++ needs no supplementary metadata, so this only refuses an empty image.
inline MetadataResult load_supplementary_metadata(std::string_view bytes) {
    return bytes.empty() ? MetadataResult::BAD_IMAGE : MetadataResult::OK;
}

} // namespace engine
