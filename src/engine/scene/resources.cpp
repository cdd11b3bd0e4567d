#include "engine/scene/resources.h"

#include <map>

#include "engine/core/run_state.h"

namespace kerb::resources::detail {
namespace {

struct Entry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> asset;
};

RunLocal<std::map<std::type_index, std::map<std::string, Entry, std::less<>>>> entries;

}  // namespace

void add(std::string path, std::type_index type, std::function<std::shared_ptr<void>()> make) {
    (*entries)[type][std::move(path)] = {std::move(make), nullptr};
}

std::shared_ptr<void> load(std::string_view path, std::type_index type) {
    auto& ofType = (*entries)[type];
    const auto at = ofType.find(path);
    if (at == ofType.end()) return nullptr;
    Entry& entry = at->second;
    if (!entry.asset) entry.asset = entry.make();
    return entry.asset;
}

}  // namespace kerb::resources::detail
