/*
 * Keeps one table per asset type and in it one entry per path, so a path can name assets of
 * different types. Entries from `add` hold a maker and are filled by the first `load`; entries
 * from `keep` arrive filled and can be dropped. `forgetAsking` clears the marks that `load` and
 * `keep` set, and `releaseUnasked` goes by those set since.
 */
#include "engine/scene/resources.h"

#include <map>

#include "engine/core/run_state.h"

namespace kerb::resources {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;  // none for what `cached` made, which goes once unused
    std::shared_ptr<void> asset;
    // For an asset that is itself a shared pointer: a caller's copy raises the inner count, which
    // the cache's own count does not show.
    std::function<bool()> held;
    bool asked = true;  // since the last release
};

RunLocal<std::map<std::type_index, std::map<std::string, Entry, std::less<>>>> entries;

}  // namespace

namespace detail {

void add(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make) {
    (*entries)[type][std::move(path)] = {std::move(make), nullptr};
}

std::shared_ptr<void> load(std::string_view path, std::type_index type) {
    auto& ofType = (*entries)[type];
    const auto at = ofType.find(path);
    if (at == ofType.end()) return nullptr;
    Entry& entry = at->second;
    if (!entry.asset) entry.asset = entry.make();
    entry.asked = true;
    return entry.asset;
}

void keep(std::string path, std::type_index type, std::shared_ptr<void> asset, std::function<bool()> held) {
    (*entries)[type][std::move(path)] = {nullptr, std::move(asset), std::move(held)};
}

}  // namespace detail

void forgetAsking() {
    for (auto& [type, ofType] : *entries) {
        for (auto& [path, entry] : ofType) entry.asked = false;
    }
}

void releaseUnasked() {
    for (auto& [type, ofType] : *entries) {
        std::erase_if(ofType, [](const auto& pair) {
            const Entry& entry = pair.second;
            // Someone who kept what `load` gave shares it with the cache.
            return !entry.make && !entry.asked && entry.asset.use_count() == 1 && !(entry.held && entry.held());
        });
    }
}

}  // namespace kerb::resources
