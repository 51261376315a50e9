/*
 * Holds a shared list of sources, each a set of callbacks, and answers questions by calling them
 * in the order they were added. The listing functions join the answers of all sources through
 * Gather, while RevealWorld stops at the first source that gives a place.
 */
#include "engine/scene/Probe.h"

#include <algorithm>

namespace mw {
namespace {

// A registration fills only the callbacks it offers; the rest stay empty and must be checked
// before a call, as calling an empty std::function throws.
struct Source {
    int id;
    Probe::Pressables pressables;
    Probe::Labels labels;
    Probe::WorldTargets targets;
    Probe::Reveal reveal;
};

struct State {
    std::vector<Source> sources;
    int nextId = 1;
};

State& state() {
    static State instance;
    return instance;
}

int Add(Source source) {
    // Ids count up from 1 and are not reused after Remove, so a stale id cannot hit a newer source
    // until Reset starts the count again.
    const int id = state().nextId++;
    source.id = id;
    state().sources.push_back(std::move(source));
    return id;
}

// A source may add or remove sources while it answers, so each gather walks a copy.
template <class Item, class Member>
std::vector<Item> Gather(Member member) {
    std::vector<Item> items;
    const auto sources = state().sources;
    for (const auto& source : sources) {
        const auto& call = source.*member;
        if (!call) continue;
        auto found = call();
        items.insert(items.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return items;
}

}  // namespace

int Probe::AddPressables(Pressables source) { return Add({0, std::move(source), {}, {}, {}}); }
int Probe::AddLabels(Labels source) { return Add({0, {}, std::move(source), {}, {}}); }
int Probe::AddWorld(WorldTargets targets, Reveal reveal) {
    return Add({0, {}, {}, std::move(targets), std::move(reveal)});
}

void Probe::Remove(int id) {
    std::erase_if(state().sources, [id](const Source& source) { return source.id == id; });
}

std::vector<Probe::Pressable> Probe::pressables() { return Gather<Pressable>(&Source::pressables); }
std::vector<Probe::Label> Probe::labels() { return Gather<Label>(&Source::labels); }
std::vector<Probe::WorldTarget> Probe::worldTargets() { return Gather<WorldTarget>(&Source::targets); }

std::optional<Vec2> Probe::RevealWorld(std::string_view path, int nth) {
    // A copy for the same reason as in Gather: a callback may change the list during the walk.
    const auto sources = state().sources;
    for (const auto& source : sources) {
        if (!source.reveal) continue;
        if (auto place = source.reveal(path, nth)) return place;
    }
    return std::nullopt;
}

// Counts the earlier targets with the same path: for the paths A, B, A, index 2 gives 1 and index
// 1 gives 0. An index past the end gives 0 as well.
int Probe::Occurrence(const std::vector<WorldTarget>& targets, std::size_t index) {
    if (index >= targets.size()) return 0;
    const auto& path = targets[index].path;
    const auto before = targets.begin() + static_cast<std::ptrdiff_t>(index);
    return static_cast<int>(std::count_if(targets.begin(), before, [&](const auto& t) { return t.path == path; }));
}

void Probe::Reset() { state() = State{}; }

}  // namespace mw
