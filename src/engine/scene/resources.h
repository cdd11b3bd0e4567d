#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

/// Assets by path. Content says how each is made; the rules load it without knowing.
/// An asset that `add` names is made on first use and then shared, changes included, for the rest of the run.
/// What `cached` makes lasts only while the scenes use it.
namespace kerb::resources {

namespace detail {
void add(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> load(std::string_view path, std::type_index type);
/// `held` tells whether anything outside the cache still shares what the asset holds.
void keep(std::string path, std::type_index type, std::shared_ptr<void> asset, std::function<bool()> held);

template <class T> struct Shared : std::false_type {};
template <class T> struct Shared<std::shared_ptr<T>> : std::true_type {};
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

/// What `make` returns, made once for each key and kept while it is in use: for meshes, materials, clips and pictures.
/// A scene load lets go of whatever neither that scene's building asked for nor anything still holds; it is made
/// afresh if it is wanted again. Hold a reference to it no longer than the scene that asked for it.
template <class Maker> auto& cached(std::string_view key, Maker make) {
    using Asset = std::remove_cvref_t<decltype(make())>;
    if (const auto asset = load<Asset>(key)) return *asset;
    const auto asset = std::make_shared<Asset>(make());  // `make` is not kept: it may refer to the caller's variables
    std::function<bool()> held;
    if constexpr (detail::Shared<Asset>::value) held = [shared = asset.get()] { return shared->use_count() > 1; };
    detail::keep(std::string(key), typeid(Asset), asset, std::move(held));
    return *asset;
}

/// A scene load calls these round the building of the new scene. What `cached` made and the new scene has not asked
/// for goes, unless something else still holds it.
void forgetAsking();
void releaseUnasked();

}  // namespace kerb::resources
