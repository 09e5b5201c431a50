#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

namespace velmora {

class MissingResourceError : public std::runtime_error {
public:
    explicit MissingResourceError(std::string_view path)
        : std::runtime_error("missing resource \"" + std::string(path) + '"') {}
};

/// Templates, meshes, textures, clips and sounds by type and path. Each is made on first use and then shared.
class Resources {
public:
    /// Gets the rest of the path after the prefix, and gives null for a name it does not know.
    template <class T>
    using Provider = std::function<std::shared_ptr<T>(std::string_view name)>;

    /// Serves every path that starts with `prefix`. Several providers may share a prefix.
    template <class T>
    void provide(std::string prefix, Provider<T> provider) {
        providers_.emplace(typeid(T), Source{std::move(prefix), std::move(provider)});
    }

    /// Serves one value that is cheap to make, such as a `Template`.
    template <class T>
    void add(std::string path, T value) {
        provide<T>(std::move(path), [shared = std::make_shared<T>(std::move(value))](std::string_view rest) {
            return rest.empty() ? shared : nullptr;
        });
    }

    /// Null when nothing serves the path.
    template <class T>
    std::shared_ptr<T> find(std::string_view path) {
        return std::static_pointer_cast<T>(find(typeid(T), path));
    }

    /// Throws `MissingResourceError` when nothing serves the path.
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        auto resource = find<T>(path);
        if (!resource) throw MissingResourceError(path);
        return resource;
    }

    /// Lets go of what nothing else holds; it is made again when next asked for.
    void releaseUnused();

private:
    struct Source {
        std::string prefix;
        Provider<void> provider;
    };

    std::shared_ptr<void> find(std::type_index type, std::string_view path);

    std::multimap<std::type_index, Source> providers_;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache_;
};

}  // namespace velmora
