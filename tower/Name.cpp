#include "tower/Name.h"

#include <mutex>
#include <unordered_set>

namespace Keldrin {
namespace {

struct NameTable {
    std::mutex lock;
    // Node-based: the address of an interned text never changes. Names live for the whole run,
    // like the data tables they come from.
    std::unordered_set<std::string> texts;
};

NameTable& Table() {
    static NameTable* table = new NameTable();
    return *table;
}

} // namespace

Name Name::Intern(std::string_view text) {
    NameTable& table = Table();
    std::lock_guard<std::mutex> guard(table.lock);
    auto it = table.texts.emplace(text).first;
    return Name(&*it);
}

const std::string& Name::Str() const {
    static const std::string empty;
    return _text ? *_text : empty;
}

} // namespace Keldrin
