#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

/// Assets by path. Content says how each is made; the rules load it without knowing.
/// An asset is made on first use and then shared, changes included, for the rest of the run.
namespace kerb::resources {

namespace detail {
void add(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> load(std::string_view path, std::type_index type);
}  // namespace detail

/// `make` returns the asset by value: `resources::add("Cars/Taxi", taxiTemplate)`.
template <class Maker> void add(std::string path, Maker make) {
    using Asset = std::remove_cvref_t<decltype(make())>;
    detail::add(std::move(path), typeid(Asset), [make] { return std::make_shared<Asset>(make()); });
}

/// Null when no asset of that type has that path.
template <class Asset> std::shared_ptr<Asset> load(std::string_view path) {
    return std::static_pointer_cast<Asset>(detail::load(path, typeid(Asset)));
}

/// What `make` returns, made only once a run for each key: for meshes, materials, clips and pictures.
template <class Maker> auto& cached(std::string_view key, Maker make) {
    using Asset = std::remove_cvref_t<decltype(make())>;
    if (const auto asset = load<Asset>(key)) return *asset;
    const auto asset = std::make_shared<Asset>(make());  // `make` is not kept: it may refer to the caller's variables
    detail::add(std::string(key), typeid(Asset), [asset] { return asset; });
    return *asset;
}

}  // namespace kerb::resources
